/*
 * Joins unit lists in order, duplicates included, and tests for or adds one handle by a linear
 * search for equality.
 */
#include "battle/data/unit_list.h"

namespace Lumo {

UnitList Joined(UnitList first, const UnitList& second) {
  first.insert(first.end(), second.begin(), second.end());
  return first;
}

bool Holds(const UnitList& units, const UnitRef& unit) { return std::ranges::find(units, unit) != units.end(); }

void AddOnce(UnitList& units, const UnitRef& unit) {
  if (!Holds(units, unit)) units.push_back(unit);
}

}  // namespace Lumo
