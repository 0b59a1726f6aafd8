// Makes the battle's units: a unit of a record, from its template, with the battle's speed, its voice and the
// passive skills that the battle allows it; and a side's units, each with its figures, panel and skills.
#pragma once

#include "battle/data/unit_data.h"
#include "battle/data/unit_list.h"
#include "core/signal.h"
#include "engine/routine/routine.h"

namespace Lumo {

class BattleManager;
class SceneObject;
class UnitManager;

struct BattleUnits {
  // The unit of a record, under `parent`, or null where its template cannot be had. A card character on the enemy side
  // is mirrored.
  static UnitRef Create(const Ref<SceneObject>& parent, const Shared<UnitData>& record, BattleManager& battle,
                        bool isEnemySide = false);
  // Replaces the side's units with those of the records; the side's isReady follows. Records without an id or with no
  // such slot are skipped.
  static void Fill(UnitManager& side, const SharedList<UnitData>& records, BattleManager& battle);
  // A unit takes a place of its side, as the side is filled or a reserve steps in. The place (the record's in the
  // list, not the unit's position) picks the status panel that the HUD hands it.
  static inline Signal<UnitManager&, const UnitRef&, int> OnPlaceTaken;

 private:
  static Routine Filling(Ref<UnitManager> side, SharedList<UnitData> records, Ref<BattleManager> battle);
};

}  // namespace Lumo
