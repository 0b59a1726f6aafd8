// Operations on UTF-8 texts. Case and white space are those of ASCII.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::str {

bool Contains(std::string_view text, std::string_view piece);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
// Keeps empty pieces, so the result always has at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string Trim(std::string_view text);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

// White space around the number and a leading sign are accepted. The Parse forms throw FormatError.
std::optional<int> TryParseInt(std::string_view text);
std::optional<int64_t> TryParseLong(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
std::optional<double> TryParseDouble(std::string_view text);
int ParseInt(std::string_view text);
int64_t ParseLong(std::string_view text);
float ParseFloat(std::string_view text);

// A malformed sequence becomes U+FFFD.
std::u32string ToCodePoints(std::string_view text);
std::string FromCodePoints(std::u32string_view codePoints);
// Name limits and text positions count UTF-16 units.
int Utf16Length(std::string_view text);
std::string Utf16Substring(std::string_view text, int start, int length = INT32_MAX);

}  // namespace Lumo::str
