// Escaping, measuring and wrapping of texts. Lengths count UTF-16 units; a full-width character is 2 wide.
#pragma once

#include <string>
#include <string_view>

namespace Lumo::StringUtility {

// Writes double quotes, control characters and everything beyond ASCII as \uXXXX.
std::string JsonEncode(std::string_view text);
std::string StripDoubleEscape(std::string_view text);

int GetWidth(char16_t c);
int GetWidth(std::string_view text);
std::string WrapByLength(std::string_view text, int length, std::string_view breakingWith);
// A piece ends with the character that reaches or passes `width`.
std::string WrapByWidth(std::string_view text, int width, std::string_view breakingWith);

// Removes tabs, line breaks and spaces of either width.
std::string StripNonPrintableCharacters(std::string_view text);
inline bool IsVisibilityEqual(std::string_view lhs, std::string_view rhs) { return lhs == rhs; }

}  // namespace Lumo::StringUtility
