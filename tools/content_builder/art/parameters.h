// Named texts that recipes hand to SVG parts and text files, and the ${name} notation that reads them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace Lumo::Art {

using Values = std::map<std::string, std::string, std::less<>>;

// Values of one's own on top of those of the enclosing scopes.
struct Scope {
  const Scope* outer = nullptr;
  Values values;

  const std::string* Find(std::string_view name) const;
  Values Flattened() const;
};

// Replaces ${name}, ${name|fallback}, and the shaded colours ${name:+30} (lighter) and ${name:-30} (darker).
// Throws on a name that has no value.
std::string Substitute(std::string_view text, const Scope& scope);

}  // namespace Lumo::Art
