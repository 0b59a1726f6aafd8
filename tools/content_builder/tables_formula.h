// The formulas of table text. Every value is a text; one that spells a number counts as that number.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo::Tables {

// The sample game's dates are written in Japan time.
inline constexpr std::chrono::hours kServiceZone{9};

// Gives the value of a name, or throws.
using Names = std::function<std::string(std::string_view name)>;

std::optional<double> ToNumber(std::string_view text);
// Rounds down, forgiving the last digits of a floating-point result.
long long WholePart(std::string_view number);

std::string Evaluate(std::string_view formula, const Names& names);
bool IsTrue(std::string_view value);

// Replaces every {formula} and {formula:width}, and the escapes \n, \| and \{.
std::string Interpolate(std::string_view text, const Names& names);

}  // namespace Lumo::Tables
