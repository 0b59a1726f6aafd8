// The raid's and the labyrinth's battle finishes, kept from the moment their battles are decided until their outcomes
// are known (kept_finish.h). Their battles were paid for as they began: a finish that met a maintenance or a refusal,
// or whose client was killed before it went or at its dialog, is sent again as the game starts and as the mode's top
// screen opens, before anything else of the mode, so that the blow is struck and the score recorded.
#pragma once

#include "api/records/raid_records.h"
#include "api/records/world_boss_records.h"
#include "battle/mode/kept_finish.h"
#include "engine/routine/routine.h"

namespace Lumo {

struct BossKeptFinishes {
  static KeptFinish<FinishRaidBattleReq> Raid() { return KeptFinish<FinishRaidBattleReq>("RaidBattle_Finish"); }
  static KeptFinish<FinishWorldBossBattleReq> Labyrinth() {
    return KeptFinish<FinishWorldBossBattleReq>("WorldBossBattle_Finish");
  }
  // Each sends its kept finish again, if any, and waits for the answer. A failed connection offers リトライ, as the
  // battle's own finish does; a maintenance ends the routine and its callers, and its screen takes over.
  static Routine SendRaidAgain();
  static Routine SendLabyrinthAgain();
  static Routine SendAgain();
};

}  // namespace Lumo
