/*
 * Sends stored boss battle finishes again and lets their stores settle them by the answer. Each
 * call of Raid() or Labyrinth() makes a new handle on the same key, so reading and settling meet
 * the same entry.
 */
#include "battle/mode/boss_kept_finishes.h"

#include "api/app_api_event_handler.h"
#include "api/endpoints/raid_api.h"
#include "api/endpoints/world_boss_api.h"
#include "engine/routine/stop_routine.h"

namespace Lumo {
namespace {

template <class Res>
bool IsMaintenance(const Reply<Res>& answer) {
  return !answer && AppAPIEventHandler::IsMaintenanceRefusal(answer.errors);
}

}  // namespace

Routine BossKeptFinishes::SendRaidAgain() {
  const auto raid = Raid().Kept();
  if (!raid) co_return;
  const auto answer = co_await Answer(RaidApi::FinishRaidBattle, kErrorsHere, raid->raidBattleDataId,
                                      raid->addDamageList, raid->isDefeat, raid->cp);
  // Settled before the maintenance check, since nothing after StopRoutine runs.
  Raid().Settle(answer);
  if (IsMaintenance(answer)) co_await StopRoutine();
}

Routine BossKeptFinishes::SendLabyrinthAgain() {
  const auto labyrinth = Labyrinth().Kept();
  if (!labyrinth) co_return;
  const auto answer = co_await Answer(WorldBossApi::FinishWorldBossBattle, kErrorsHere,
                                      labyrinth->worldBossBattleDataId, labyrinth->score, labyrinth->isEscape);
  Labyrinth().Settle(answer);
  if (IsMaintenance(answer)) co_await StopRoutine();
}

// One after the other: a maintenance met by the raid's finish ends this routine too, and the
// labyrinth's stays kept for the next time.
Routine BossKeptFinishes::SendAgain() {
  co_await SendRaidAgain();
  co_await SendLabyrinthAgain();
}

}  // namespace Lumo
