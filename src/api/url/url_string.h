// Builds URL texts from their pieces.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Lumo::UrlString {

using Parameters = std::vector<std::pair<std::string, std::optional<std::string>>>;

// Throws std::invalid_argument when both parts are empty.
std::string Join(std::string_view baseUrlString, std::string_view relUrlString, std::string_view encodedParam = {});

// Appends the parameters, escaped. Throws std::invalid_argument for an empty URL.
std::string Create(std::string urlString, const Parameters& parameters);
std::string Create(std::string_view baseUrlString, std::string_view relUrlString, const Parameters& parameters);

}  // namespace Lumo::UrlString
