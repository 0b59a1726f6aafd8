/*
 * Keeps a decided arena result as a short text under a key derived from the battle id's own key,
 * and sends it to the server later. Both public senders run one template and differ only in the
 * key, the endpoint and the answer type. Reading checks the text first and drops what it cannot
 * accept, so a sender works only with a win or a loss.
 */
#include "battle/mode/arena_kept_finish.h"

#include <sstream>

#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/pvp_api.h"
#include "base/engine_log.h"
#include "base/strings.h"
#include "battle/mode/kept_finish.h"
#include "engine/routine/stop_routine.h"
#include "engine/storage/preferences.h"

namespace Lumo {
namespace {

constexpr char kRegularIdKey[] = "ArenaBattle_BattleId";
constexpr char kCupIdKey[] = "ArenaBattle_ChallengeCup_BattleId";

// For example, the regular arena's finish lies under "ArenaBattle_BattleId_Finish".
std::string KeyBeside(const std::string& idKey) { return idKey + "_Finish"; }

// The kept finish of the battle whose id the key holds, sent by `finish`.
template <class Res>
Routine SendAgain(std::string idKey,
                  void (*finish)(const OnSuccess<Res>&, const OnError&, int64_t, ArenaBattleStatus, int)) {
  const auto decided = ArenaKeptFinish::Kept(idKey);
  if (!decided || !Preferences::HasKey(idKey)) co_return;
  const int64_t battleId = str::TryParseLong(Preferences::GetString(idKey)).value_or(0);
  const auto answer = co_await Answer(finish, kErrorsHere, battleId, decided->status, decided->exAttackCount);
  for (const auto& error : answer.errors) EngineLog::Warning("The arena's kept finish was refused: " + error->reason);
  if (SettlesFinish(answer)) {
    // Forget saves the preferences, so the id's removal is saved along with the finish's. An
    // answer that settles nothing leaves both keys for the next attempt.
    Preferences::DeleteKey(idKey);
    ArenaKeptFinish::Forget(idKey);
  }
  // Comes last because StopRoutine ends this routine: the keys must be dealt with before it.
  if (!answer && AppAPIEventHandler::IsMaintenanceRefusal(answer.errors)) co_await StopRoutine();
}

}  // namespace

Routine ArenaKeptFinish::SendRegularAgain() { return SendAgain<PvpResultRes>(kRegularIdKey, &PvpApi::PvpResultBattle); }

Routine ArenaKeptFinish::SendCupAgain() {
  return SendAgain<ChallengeCupResultRes>(kCupIdKey, &ChallengeCupApi::Finish);
}

void ArenaKeptFinish::Keep(const std::string& idKey) const {
  Preferences::SetString(KeyBeside(idKey),
                         std::to_string(static_cast<int>(status)) + ' ' + std::to_string(exAttackCount));
  Preferences::Save();
}

void ArenaKeptFinish::Forget(const std::string& idKey) {
  if (!Preferences::HasKey(KeyBeside(idKey))) return;
  Preferences::DeleteKey(KeyBeside(idKey));
  Preferences::Save();
}

std::optional<ArenaKeptFinish> ArenaKeptFinish::Kept(const std::string& idKey) {
  if (!Preferences::HasKey(KeyBeside(idKey))) return std::nullopt;
  const std::string stored = Preferences::GetString(KeyBeside(idKey));
  std::istringstream text(stored);
  int status = 0;
  ArenaKeptFinish finish;
  std::string rest;
  // Exactly two numbers pass: "x 1" fails at the status, a lone number at the count, and a third
  // word at `rest`. A negative count or a status other than the two results is refused too.
  if (text >> status >> finish.exAttackCount && !(text >> rest) && finish.exAttackCount >= 0 &&
      (status == static_cast<int>(ArenaBattleStatus::ResultWinning) ||
       status == static_cast<int>(ArenaBattleStatus::ResultLosing))) {
    finish.status = static_cast<ArenaBattleStatus>(status);
    return finish;
  }
  EngineLog::Warning("The arena's kept finish does not read as one and is forgotten: " + stored);
  Forget(idKey);
  return std::nullopt;
}

}  // namespace Lumo
