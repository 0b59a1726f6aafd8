// What the raid and the world-boss battles share: the lasting bonuses they give the party, the damage score taken
// from the enemies' lost HP, the minions that fall with the boss, and the way out when the battle cannot go on.
#pragma once

#include <string>
#include <vector>

#include "api/callbacks.h"
#include "battle/data/state_source.h"
#include "battle/data/unit_list.h"

namespace Lumo {

class UnitManager;

// A permanent state of each key, worth `ratio` × 100, on every unit. Keys that name no state are left out.
void ApplyPermanentBonus(const UnitList& units, const std::vector<std::string>& effectTypes, float ratio,
                         StateSource source);
// The HP that these units lost since the last call, which starts their count again. The sum saturates.
int TakeDamageScore(const UnitList& units);
// Adds without passing the largest score.
int AddScore(int total, int added);
// Every living enemy but the boss falls at once, silently.
void DefeatFollowers(const UnitManager& enemies, const UnitRef& boss);
// A one-button dialog with the reason, whose OK changes to the mode's top screen.
void LeaveBossBattle(const std::string& reason, const char* topScene);
// The same for a refused finish, its reasons logged; a maintenance's refusal leaves the way to its own screen.
void LogAndLeaveBossBattle(const Errors& errors, const char* topScene);

}  // namespace Lumo
