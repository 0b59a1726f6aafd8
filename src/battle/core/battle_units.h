// Makes the battle's units: a unit of a record, from its template, with the battle's speed, its voice and the
// passive skills that the battle allows it.
#pragma once

#include "battle/data/unit_data.h"
#include "battle/data/unit_list.h"

namespace Lumo {

class BattleManager;
class SceneObject;

struct BattleUnits {
  // The unit of a record, under `parent`, or null where its template cannot be had. A card character on the enemy side
  // is mirrored.
  static UnitRef Create(const Ref<SceneObject>& parent, const Shared<UnitData>& record, BattleManager& battle,
                        bool isEnemySide = false);
};

}  // namespace Lumo
