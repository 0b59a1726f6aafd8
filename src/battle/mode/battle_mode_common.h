// What every kind of battle shares beyond BattleManager: the loading cover, the back key, the automatic skill choice,
// who steps in for the fallen, the result banner's hold, leaving for the next screen, and the ways in which a battle
// goes wrong.
#pragma once

#include <string>

#include "api/callbacks.h"
#include "battle/data/unit_list.h"

namespace Lumo {

class Animator;
class BattleFriendHelpManager;
class BattleManager;
class BattleSubUnitManager;
class UnitManager;

// Covers the scene with the loading screen and a tip drawn at random, until the battle is ready.
void ShowLoadingCover(BattleManager& battle);
// The back key opens the pause panel once the battle has started; in the panel it answers as its buttons would.
void AnswerBattleBackKey(BattleManager& battle);
// Offers the side in turn its special attacks, by the graph that auto mode uses.
void StartAutoSkillCheck(BattleManager& battle);

// The friend waiting takes the place of the first fallen ally in slot order: true when it steps in.
bool CanSendFriendIn(const BattleFriendHelpManager& help, const UnitList& fallen);
bool SendFriendIn(BattleFriendHelpManager& help, const UnitList& fallen);
// Reserves take the places of the fallen allies while any remain: true when they step in.
bool CanSendReservesIn(const BattleSubUnitManager& reserves, const UnitList& fallen);
bool SendReservesIn(BattleSubUnitManager& reserves, const UnitList& fallen);

void PlayBattleSe(const std::string& cue);
// The side's living allies strike their win pose.
void PlayVictoryMotions(const UnitManager& side);
// The result banner holds still until the server has answered.
void ReleaseResultBanner(const Animator& banner);
// The tap that leaves the battle: its sound, and the cue sheets that the next screen does not need.
void ReleaseBattleSounds(bool keepCurrentBgm);

// A battle that cannot go on is left by a dialog that restarts the game. Its save stays, so the title offers it again.
void AbandonBattle();
void LogAndAbandonBattle(const Errors& errors);

}  // namespace Lumo
