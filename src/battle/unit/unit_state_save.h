// The states' part of a unit's save: each state of its condition with the place of the unit that gave it, and the
// states given back to a resumed unit, with their givers found again by those places.
#pragma once

#include "base/shared.h"

namespace Lumo {

class UnitCondition;
class UnitManager;
struct QuestBattleSaveUnitStateData;

struct UnitStateSave {
  static SharedList<QuestBattleSaveUnitStateData> Convert(const UnitCondition& condition, const UnitManager& allies,
                                                          const UnitManager& enemies);
  static void Restore(UnitCondition& condition, const SharedList<QuestBattleSaveUnitStateData>& saveUnitStates,
                      const UnitManager& allies, const UnitManager& enemies);
};

}  // namespace Lumo
