#include "battle/mode/arena_kept_finish.h"

#include <sstream>

#include "base/engine_log.h"
#include "engine/storage/preferences.h"

namespace Lumo {
namespace {

std::string KeyBeside(const std::string& idKey) { return idKey + "_Finish"; }

}  // namespace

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
