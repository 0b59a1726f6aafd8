/*
 * Turns doubles into integers without undefined casts, measures vectors and reads colours from
 * text. The int conversions round first and then pass through ToInt, which narrows what ToLong has
 * already limited to 64 bits.
 */
#include "base/math.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "base/strings.h"

namespace Lumo {
namespace {

constexpr std::pair<std::string_view, int> kColorNames[] = {
    {"aqua", 0x00FFFF},      {"black", 0x000000},   {"blue", 0x0000FF},    {"brown", 0xA52A2A},  {"cyan", 0x00FFFF},
    {"darkblue", 0x0000A0},  {"fuchsia", 0xFF00FF}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xADD8E6}, {"lime", 0x00FF00},    {"magenta", 0xFF00FF}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xFFA500},  {"purple", 0x800080},  {"red", 0xFF0000},    {"silver", 0xC0C0C0},
    {"teal", 0x008080},      {"white", 0xFFFFFF},   {"yellow", 0xFFFF00}};

}  // namespace

int64_t ToLong(double value) {
  if (std::isnan(value)) return 0;
  // Must come before the cast, which is undefined for values out of range. 2^63 itself is one more
  // than INT64_MAX.
  if (std::abs(value) >= 0x1p63) return value < 0 ? INT64_MIN : INT64_MAX;
  return static_cast<int64_t>(value);
}

int ToInt(double value) { return static_cast<int>(Clamp<int64_t>(ToLong(value), INT32_MIN, INT32_MAX)); }
int FloorToInt(double value) { return ToInt(std::floor(value)); }
int CeilToInt(double value) { return ToInt(std::ceil(value)); }
int RoundToInt(double value) { return ToInt(std::nearbyint(value)); }

float Vec2::Length() const { return std::sqrt(x * x + y * y); }
float Vec3::Length() const { return std::sqrt(x * x + y * y + z * z); }
// A vector of length 1e-5 or less gives zero, which avoids dividing by a length near 0.
Vec3 Vec3::Normalized() const { return Length() > 1e-5f ? *this / Length() : Vec3(); }

std::optional<Color> Color::TryParse(std::string_view text) {
  for (const auto& [name, rgb] : kColorNames) {
    if (str::EqualsIgnoreCase(text, name)) return Hex(rgb);
  }
  if (!text.starts_with('#')) return std::nullopt;
  std::string hex;
  // The size counts the '#', so up to four digits are doubled: "#f80" becomes "ff8800", then
  // "ff8800ff".
  for (char digit : text.substr(1)) hex.append(text.size() <= 5 ? 2 : 1, digit);
  if (hex.size() == 6) hex += "ff";
  uint32_t rgba = 0;
  // from_chars stops at the first character that is no hex digit, so an end short of 8 means a bad
  // text.
  if (hex.size() != 8 || std::from_chars(hex.data(), hex.data() + 8, rgba, 16).ptr != hex.data() + 8)
    return std::nullopt;
  return Hex(static_cast<int>(rgba >> 8), static_cast<float>(rgba & 255) / 255);
}

}  // namespace Lumo
