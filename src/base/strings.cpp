/*
 * Implements the text helpers, working on bytes where ASCII is enough and on code points where
 * characters must be counted. Trimming and case changes touch only ASCII bytes, so multibyte
 * sequences pass through unchanged. All number parsing goes through one template. The UTF-16
 * functions decode the text first and derive units from the code points, so malformed bytes count
 * as replacement characters.
 */
#include "base/strings.h"

#include <charconv>

#include "base/error.h"

namespace Lumo::str {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

template <class T>
std::optional<T> TryParse(std::string_view text) {
  std::string digits = Trim(text);
  // std::from_chars takes neither leading white space nor a plus sign, so both go first. "+-5"
  // keeps its plus and is rejected instead of being read as -5.
  if (digits.starts_with('+') && !digits.starts_with("+-")) digits.erase(0, 1);
  T value{};
  const char* end = digits.data() + digits.size();
  const auto [stop, error] = std::from_chars(digits.data(), end, value);
  // The number must fill the text: "12a" gives nothing, and so do an empty text and a value out of
  // range, such as "2147483648" for an int. The floating-point forms also accept "inf" and "nan".
  return error == std::errc() && stop == end ? std::optional(value) : std::nullopt;
}

template <class T>
T Parse(std::string_view text) {
  if (const std::optional<T> value = TryParse<T>(text)) return *value;
  throw FormatError("Not a number: \"" + std::string(text) + "\"");
}

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string shifted(text);
  for (char& c : shifted) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return shifted;
}

// Decodes the code point at `at`, which must be inside the text, and moves `at` past it. At least
// one byte is consumed, so callers' loops end. A byte that does not continue the sequence is left
// for the next call: 0xE3 followed by "A" gives U+FFFD, then "A".
char32_t TakeCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  // 0x80 to 0xBF can only continue a sequence, 0xC0 and 0xC1 could only begin overlong forms, and
  // leads above 0xF4 would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;
  int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The mask keeps the lead's payload bits. For E3 81 82, two bytes follow and the mask is 0x0F,
  // so `code` goes from 3 to 0xC1 to 0x3042.
  char32_t code = lead & (0x3F >> following);
  for (; following > 0; --following) {
    if (at == text.size() || (text[at] & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text[at++] & 0x3F);
  }
  return code > 0x10FFFF ? kReplacement : code;
}

int Utf16Units(char32_t code) { return code > 0xFFFF ? 2 : 1; }

}  // namespace

bool Contains(std::string_view text, std::string_view piece) { return text.find(piece) != std::string_view::npos; }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would match at 0 forever, so it yields the whole text as one piece.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string joined;
  for (size_t i = 0; i < pieces.size(); ++i) joined.append(i > 0 ? separator : "").append(pieces[i]);
  return joined;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // Inserted text is not searched again: replacing "a" with "aa" in "aba" gives "aabaa". An empty
  // `from` changes nothing.
  return Join(Split(text, from), to);
}

std::string Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return "";
  return std::string(text.substr(first, text.find_last_not_of(kSpace) - first + 1));
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }
std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

std::optional<int> TryParseInt(std::string_view text) { return TryParse<int>(text); }
std::optional<int64_t> TryParseLong(std::string_view text) { return TryParse<int64_t>(text); }
std::optional<float> TryParseFloat(std::string_view text) { return TryParse<float>(text); }
std::optional<double> TryParseDouble(std::string_view text) { return TryParse<double>(text); }
int ParseInt(std::string_view text) { return Parse<int>(text); }
int64_t ParseLong(std::string_view text) { return Parse<int64_t>(text); }
float ParseFloat(std::string_view text) { return Parse<float>(text); }

std::u32string ToCodePoints(std::string_view text) {
  std::u32string codePoints;
  codePoints.reserve(text.size());
  for (size_t at = 0; at < text.size();) codePoints += TakeCodePoint(text, at);
  return codePoints;
}

std::string FromCodePoints(std::u32string_view codePoints) {
  std::string text;
  for (char32_t code : codePoints) {
    const int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted marker: two following bytes give 0x3FE0, hence
    // 0xE0, and U+3042 starts with 0xE3.
    const unsigned marker = following == 0 ? 0 : 0xFF80u >> following;
    text += static_cast<char>(marker | code >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
  }
  return text;
}

int Utf16Length(std::string_view text) {
  int length = 0;
  for (char32_t code : ToCodePoints(text)) length += Utf16Units(code);
  return length;
}

std::string Utf16Substring(std::string_view text, int start, int length) {
  std::u32string kept;
  int64_t at = 0;
  for (char32_t code : ToCodePoints(text)) {
    // A character of two units is kept only when both lie in the range, so a pair is never split:
    // a range of one unit that starts on it yields nothing. The sum is 64-bit because the default
    // length would overflow an int for any positive start.
    if (at >= start && at + Utf16Units(code) <= int64_t{start} + length) kept += code;
    at += Utf16Units(code);
  }
  return FromCodePoints(kept);
}

}  // namespace Lumo::str
