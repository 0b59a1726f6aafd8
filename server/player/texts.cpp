#include "server/player/texts.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "server/frame/player.h"

namespace Lumo::Server {
namespace {

// The code points of well-formed UTF-8, or nothing: overlong forms, surrogates and values past U+10FFFF are not.
std::optional<std::u32string> DecodeStrictly(std::string_view text) {
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || at + length > text.size()) return std::nullopt;
    char32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int index = 1; index < length; ++index) {
      const auto next = static_cast<unsigned char>(text[at + index]);
      if ((next >> 6) != 0x2) return std::nullopt;
      code = (code << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kSmallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return std::nullopt;
    decoded += code;
    at += length;
  }
  return decoded;
}

bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// A line or paragraph separator breaks the line as a line feed does.
bool IsLineBreak(char32_t code) { return IsControl(code) || code == 0x2028 || code == 0x2029; }

// The embeddings, overrides and isolates, which reorder the text around them: a name could show another's.
bool IsDirectionControl(char32_t code) {
  return (code >= 0x202A && code <= 0x202E) || (code >= 0x2066 && code <= 0x2069);
}

// The code points that Unicode keeps for a program's own use, never for text.
bool IsNoncharacter(char32_t code) { return (code >= 0xFDD0 && code <= 0xFDEF) || (code & 0xFFFE) == 0xFFFE; }

// Spaces, and the characters that take no room: zero-width ones, joiners, fillers, variation selectors, the byte order
// mark and the other format characters.
bool ShowsNothing(char32_t code) {
  static constexpr std::pair<char32_t, char32_t> kBlank[] = {
      {0x20, 0x20},     {0xA0, 0xA0},       {0xAD, 0xAD},       {0x34F, 0x34F},   {0x61C, 0x61C},   {0x115F, 0x1160},
      {0x1680, 0x1680}, {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F}, {0x202F, 0x202F}, {0x205F, 0x2064},
      {0x206A, 0x206F}, {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0},
      {0xFFF9, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
  };
  return std::ranges::any_of(kBlank, [&](const auto& range) { return code >= range.first && code <= range.second; });
}

}  // namespace

std::string FaultOfTypedText(std::string_view text, std::string_view what) {
  const std::optional<std::u32string> codes = DecodeStrictly(text);
  if (!codes) return std::string(what) + "に読み取れない文字が含まれています。";
  for (const char32_t code : *codes) {
    if (IsLineBreak(code)) return std::string(what) + "に改行や制御文字は使えません。";
    if (IsDirectionControl(code)) return std::string(what) + "に文字の向きを変える記号は使えません。";
    if (IsNoncharacter(code)) return std::string(what) + "に文字として使えない記号が含まれています。";
  }
  return "";
}

void RequireTypedText(std::string_view text, std::string_view what) {
  std::string fault = FaultOfTypedText(text, what);
  if (fault.empty() && std::ranges::all_of(*DecodeStrictly(text), ShowsNothing))
    fault = std::string(what) + "に表示される文字がありません。";
  if (!fault.empty()) throw Refusal(fault);
}

}  // namespace Lumo::Server
