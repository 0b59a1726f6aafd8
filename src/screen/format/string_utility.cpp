/*
 * Escapes, measures and wraps UTF-8 texts by going through their code points. Lengths and widths
 * are taken from the UTF-16 units of each code point, and both wrapping functions share one loop
 * that differs only in the measure it is given.
 */
#include "screen/format/string_utility.h"

#include <fmt/format.h>

#include "base/seq.h"
#include "base/strings.h"

namespace Lumo::StringUtility {
namespace {

std::u16string UnitsOf(char32_t c) {
  if (c < 0x10000) return {static_cast<char16_t>(c)};
  c -= 0x10000;
  // A surrogate pair: U+1F600 less 0x10000 is 0xF600, which splits into 0xD83D and 0xDE00.
  return {static_cast<char16_t>(0xD800 + (c >> 10)), static_cast<char16_t>(0xDC00 + (c & 0x3FF))};
}

int LengthOf(char32_t c) { return seq::Size(UnitsOf(c)); }

int WidthOf(char32_t c) {
  // A character written as a surrogate pair counts 4, since each half is 2 wide.
  return seq::Sum(UnitsOf(c), [](char16_t unit) { return GetWidth(unit); });
}

// Never cuts a character in two, which UTF-8 could not hold.
std::string Wrap(std::string_view text, int limit, std::string_view breakingWith, int (*measure)(char32_t)) {
  std::vector<std::string> pieces;
  // Starting full makes the first character open the first piece, while an empty text gets none
  // and gives an empty string. The limit is tested before a character is added, so with a width of
  // 3 two full-width characters share a piece of 4.
  int used = limit;
  for (const char32_t c : str::ToCodePoints(text)) {
    if (used >= limit) {
      pieces.emplace_back();
      used = 0;
    }
    pieces.back() += str::FromCodePoints({&c, 1});
    used += measure(c);
  }
  return str::Join(pieces, breakingWith);
}

}  // namespace

std::string JsonEncode(std::string_view text) {
  std::string encoded;
  for (const char32_t c : str::ToCodePoints(text)) {
    if (c >= 0x20 && c <= 0x7F && c != '"') {
      encoded += static_cast<char>(c);
    } else {
      for (const char16_t unit : UnitsOf(c)) encoded += fmt::format("\\u{:04x}", static_cast<int>(unit));
    }
  }
  return encoded;
}

std::string StripDoubleEscape(std::string_view text) { return str::Replace(text, "\\\\", "\\"); }

int GetWidth(char16_t c) {
  if (c < 0x20) return 0;
  const bool isHalfWidthKatakana = c >= 0xFF61 && c <= 0xFF9F;
  return c < 0x2000 || isHalfWidthKatakana ? 1 : 2;
}

int GetWidth(std::string_view text) { return seq::Sum(str::ToCodePoints(text), WidthOf); }

std::string WrapByLength(std::string_view text, int length, std::string_view breakingWith) {
  return length > 0 ? Wrap(text, length, breakingWith, LengthOf) : "";
}

std::string WrapByWidth(std::string_view text, int width, std::string_view breakingWith) {
  return width >= 0 ? Wrap(text, width, breakingWith, WidthOf) : "";
}

std::string StripNonPrintableCharacters(std::string_view text) {
  std::string stripped(text);
  for (const char* blank : {"\t", "\r", "\n", " ", "\u3000"}) stripped = str::Replace(stripped, blank, "");
  // The trimmed copy only decides whether anything is left; the text returned is not trimmed.
  return str::Trim(stripped).empty() ? "" : stripped;
}

}  // namespace Lumo::StringUtility
