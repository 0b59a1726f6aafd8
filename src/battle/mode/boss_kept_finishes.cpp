#include "battle/mode/boss_kept_finishes.h"

#include "api/endpoints/raid_api.h"
#include "api/endpoints/world_boss_api.h"
#include "engine/routine/stop_routine.h"

namespace Lumo {

Routine BossKeptFinishes::SendAgain() {
  if (const auto raid = Raid().Kept()) {
    const auto answer = co_await Answer(RaidApi::FinishRaidBattle, kErrorsHere, raid->raidBattleDataId,
                                        raid->addDamageList, raid->isDefeat, raid->cp);
    if (!Raid().Settle(answer)) co_await StopRoutine();
  }
  if (const auto labyrinth = Labyrinth().Kept()) {
    const auto answer = co_await Answer(WorldBossApi::FinishWorldBossBattle, kErrorsHere,
                                        labyrinth->worldBossBattleDataId, labyrinth->score, labyrinth->isEscape);
    if (!Labyrinth().Settle(answer)) co_await StopRoutine();
  }
}

}  // namespace Lumo
