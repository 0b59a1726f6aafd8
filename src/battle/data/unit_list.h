// Handles to fighting units, and the few things that the battle does with lists of them.
#pragma once

#include <algorithm>
#include <vector>

#include "base/lifetime.h"

namespace Lumo {

class GeneralUnitController;

using UnitRef = Ref<GeneralUnitController>;
using UnitList = std::vector<UnitRef>;

// The units that still exist and pass the test, in order.
template <class Test>
UnitList UnitsWhere(const UnitList& units, Test test) {
  UnitList kept;
  for (const UnitRef& unit : units) {
    if (unit && test(unit)) kept.push_back(unit);
  }
  return kept;
}

UnitList Joined(UnitList first, const UnitList& second);
bool Holds(const UnitList& units, const UnitRef& unit);
void AddOnce(UnitList& units, const UnitRef& unit);

}  // namespace Lumo
