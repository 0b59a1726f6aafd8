/*
 * Fills the ${...} marks of a text with values looked up through a chain of scopes. Substitute
 * cuts out each mark and hands its inside to Evaluate, which asks Scope::Find for the value and
 * passes it through Shade when a percentage follows the name. Inserted text is not scanned again,
 * so a mark inside a value stays as written.
 */
#include "parameters.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Lumo::Art {
namespace {

// Painters shade towards a richer, cooler violet and light towards a warm white; plain black and white look muddy.
std::string Shade(const std::string& colour, int percent) {
  if (colour.size() != 7 || colour[0] != '#') throw std::runtime_error("cannot shade \"" + colour + "\": not #rrggbb");
  constexpr std::array kShadow{58, 14, 62};
  constexpr double kSaturation = 1.1;
  constexpr std::array kLight{255, 252, 240};
  const double amount = std::min(std::abs(percent), 100) / 100.0;
  std::string shaded = "#";
  for (size_t channel = 0; channel < 3; ++channel) {
    double from = std::stoi(colour.substr(1 + channel * 2, 2), nullptr, 16);
    // Darkening first raises the channel to a power, which lowers weaker channels by a larger
    // share, and then mixes in the shadow: at -30, #ff8000 becomes #c44c13.
    if (percent < 0) from = 255 * std::pow(from / 255, 1 + kSaturation * amount);
    const int to = (percent < 0 ? kShadow : kLight).at(channel);
    shaded += fmt::format("{:02x}", std::lround(from + (to - from) * amount));
  }
  return shaded;
}

std::string Evaluate(std::string_view expression, const Scope& scope) {
  const size_t bar = expression.find('|');
  const std::string_view head = expression.substr(0, bar);
  const size_t colon = head.find(':');
  const std::string_view name = head.substr(0, colon);
  const std::string* found = scope.Find(name);
  if (!found && bar == std::string_view::npos) throw std::runtime_error(fmt::format("${{{}}} has no value", name));
  // The fallback is shaded too. A value that is found but empty does not bring it in.
  const std::string value = found ? *found : std::string(expression.substr(bar + 1));
  return colon == std::string_view::npos ? value : Shade(value, std::stoi(std::string(head.substr(colon + 1))));
}

}  // namespace

const std::string* Scope::Find(std::string_view name) const {
  if (const auto found = values.find(name); found != values.end()) return &found->second;
  return outer ? outer->Find(name) : nullptr;
}

Values Scope::Flattened() const {
  Values all = values;
  // merge leaves names that are already present alone, so inner values hold over outer ones.
  if (outer) all.merge(outer->Flattened());
  return all;
}

std::string Substitute(std::string_view text, const Scope& scope) {
  std::string result;
  for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
    const size_t close = text.find('}', open);
    if (close == std::string_view::npos) throw std::runtime_error("${ is not closed");
    result += text.substr(0, open);
    result += Evaluate(text.substr(open + 2, close - open - 2), scope);
    text.remove_prefix(close + 1);
  }
  return result += text;
}

}  // namespace Lumo::Art
