/*
 * Turns the source text of an enumeration into parallel lists of names and values, searched from
 * the front.
 */
#include "base/enum_names.h"

#include "base/strings.h"

namespace Lumo {

EnumTable::EnumTable(std::string_view declaration) {
  int next = 0;
  for (const std::string& member : str::Split(declaration, ",")) {
    const std::vector<std::string> sides = str::Split(member, "=");
    // A trailing comma leaves an empty member.
    if (str::Trim(sides[0]).empty()) continue;
    if (sides.size() > 1) next = str::ParseInt(sides[1]);
    names.push_back(str::Trim(sides[0]));
    // Counts on as the compiler does: "Common, Rare = 5, Legend" gives 0, 5, 6.
    values.push_back(next++);
  }
}

std::string EnumTable::NameOf(int value) const {
  for (size_t i = 0; i < values.size(); ++i) {
    if (values[i] == value) return names[i];
  }
  return std::to_string(value);
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
  for (size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return values[i];
  }
  return std::nullopt;
}

}  // namespace Lumo
