// A limited arena battle's finish, kept in the preferences from the moment the battle is decided until its outcome
// is known. The limited arena keeps no id for the title to close: a finish that met a maintenance or a refusal, or a
// client that was killed before the answer came, would leave the battle started on the server for good, its outcome
// lost though the client knew it. The title's start sends a kept finish again, and so does every way into the arena
// before the arena's index, which closes as lost the battles still under way; the server records it then, or refuses
// it as already finished.
#pragma once

#include <cstdint>
#include <optional>

#include "api/records/battle_status.h"
#include "engine/routine/routine.h"

namespace Lumo {

struct LimitedArenaFinish {
  int64_t limitedArenaBattleDataId = 0;
  ArenaBattleStatus status = ArenaBattleStatus::ResultLosing;
  int playerAliveUnitNum = 0;
  int opponentAliveUnitNum = 0;

  // Stored as the battle is decided.
  void Keep() const;
  // Once its outcome is known.
  static void Forget();
  // The finish kept, if any; a stored text that does not read as one is forgotten.
  static std::optional<LimitedArenaFinish> Kept();
  // Sends a kept finish again and waits for its answer. A refusal is told in a warning, and forgets the finish only
  // where it says that the outcome is known (kept_finish.h). A connection that fails offers リトライ, as the battle's
  // own finish does; a maintenance leaves the finish kept for the next visit, and its screen takes over.
  static Routine SendKept();
};

}  // namespace Lumo
