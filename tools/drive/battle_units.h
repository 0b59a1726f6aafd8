// The battle that steps look at, and the units that they name.
#pragma once

#include "battle/core/battle_manager.h"
#include "tools/drive/script.h"

namespace Lumo::Drive {

// Fails the step when no battle is running.
BattleManager& RunningBattle();
// `allies` and `enemies` are the living units of a side; `ally POSITION` and `enemy POSITION` one living unit.
UnitList NamedUnits(Arguments& arguments);
// "ally N" or "enemy N", for the living unit in that slot.
std::string NameOf(const UnitRef& unit);
// Whether the running battle's last rival has fallen: the enemies' side is down, and the death that downed it was
// treated, so that its fallen have left the turn order. False without a battle.
bool HaveRivalsFallen();

}  // namespace Lumo::Drive
