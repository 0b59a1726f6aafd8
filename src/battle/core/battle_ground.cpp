/*
 * Joins the unit lists of both sides into one, allies before enemies.
 */
#include "battle/core/battle_ground.h"

#include "battle/unit/unit_manager.h"

namespace Lumo {

UnitList BattleGround::AllUnits(bool onlyAlive) const {
  return Joined(AllyUnitManager->GetUnitList(onlyAlive), EnemyUnitManager->GetUnitList(onlyAlive));
}

}  // namespace Lumo
