/*
 * Stores one decided arena battle as a line of four numbers in the preferences, and sends it again
 * later. Kept turns the text back into a finish and drops what it can't accept, so SendKept works
 * on a checked result or returns at once. The entry is removed only when the server's answer
 * settles the outcome.
 */
#include "battle/mode/limited_arena_finish.h"

#include <sstream>
#include <string>

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/limited_arena_api.h"
#include "base/engine_log.h"
#include "battle/mode/kept_finish.h"
#include "engine/routine/stop_routine.h"
#include "engine/storage/preferences.h"

namespace Lumo {
namespace {

constexpr char kKey[] = "LimitedArena_Finish";

bool IsDecided(int status) {
  return status == static_cast<int>(ArenaBattleStatus::ResultWinning) ||
         status == static_cast<int>(ArenaBattleStatus::ResultLosing);
}

}  // namespace

void LimitedArenaFinish::Keep() const {
  std::ostringstream text;
  // Kept reads the fields in this same order: battle 41 with 3 units against 0 is stored as 41,
  // the status number, 3 and 0.
  text << limitedArenaBattleDataId << ' ' << static_cast<int>(status) << ' ' << playerAliveUnitNum << ' '
       << opponentAliveUnitNum;
  Preferences::SetString(kKey, text.str());
  Preferences::Save();
}

void LimitedArenaFinish::Forget() {
  if (!Preferences::HasKey(kKey)) return;
  Preferences::DeleteKey(kKey);
  Preferences::Save();
}

std::optional<LimitedArenaFinish> LimitedArenaFinish::Kept() {
  if (!Preferences::HasKey(kKey)) return std::nullopt;
  const std::string stored = Preferences::GetString(kKey);
  std::istringstream text(stored);
  LimitedArenaFinish finish;
  int status = 0;
  std::string rest;
  // Four numbers must read and nothing may follow them, so a fifth word refuses the whole text.
  // The status is checked as an int, before the cast.
  if (text >> finish.limitedArenaBattleDataId >> status >> finish.playerAliveUnitNum >> finish.opponentAliveUnitNum &&
      !(text >> rest) && IsDecided(status) && finish.limitedArenaBattleDataId > 0) {
    finish.status = static_cast<ArenaBattleStatus>(status);
    return finish;
  }
  EngineLog::Warning("The limited arena's kept finish does not read as one and is forgotten: " + stored);
  Forget();
  return std::nullopt;
}

Routine LimitedArenaFinish::SendKept() {
  const auto finish = Kept();
  if (!finish) co_return;
  const auto answer = co_await Answer(LimitedArenaApi::FinishBattle, kErrorsHere, finish->limitedArenaBattleDataId,
                                      finish->status, finish->playerAliveUnitNum, finish->opponentAliveUnitNum);
  if (!answer) {
    for (const auto& error : answer.errors)
      EngineLog::Warning("The limited arena's kept finish was refused: " + error->reason);
  }
  if (SettlesFinish(answer)) Forget();
  // This comes after Forget because nothing below StopRoutine runs. Other refusals return
  // normally, and the caller goes on.
  if (!answer && AppAPIEventHandler::IsMaintenanceRefusal(answer.errors)) co_await StopRoutine();
}

}  // namespace Lumo
