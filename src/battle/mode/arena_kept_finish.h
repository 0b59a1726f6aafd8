// The decided result of a regular arena or cup battle, kept beside the battle's stored id from the moment the battle is
// decided until its outcome is known (kept_finish.h). The title closes a battle whose id stays, so that leaving a
// battle does not dodge its loss; a battle that was decided, whose finish has not gone yet or met a maintenance, a
// refusal or no answer, was decided all the same, and the title and the mode's screen send that finish again in the
// place of the quit, so that a won battle is not counted as lost.
#pragma once

#include <optional>
#include <string>

#include "api/records/battle_status.h"
#include "engine/routine/routine.h"

namespace Lumo {

struct ArenaKeptFinish {
  ArenaBattleStatus status = ArenaBattleStatus::ResultLosing;
  int exAttackCount = 0;

  // Stored beside the id that idKey holds, as the battle is decided.
  void Keep(const std::string& idKey) const;
  // Once the finish's outcome is known.
  static void Forget(const std::string& idKey);
  // The finish kept beside that id, if any; a stored text that does not read as one is forgotten, and the battle is
  // closed as before.
  static std::optional<ArenaKeptFinish> Kept(const std::string& idKey);
  // Send the finish kept beside the regular arena's or the cup's id again, if any, and wait for its answer; the id
  // goes with the finish once the outcome is known. A failed connection offers リトライ, as the battle's own finish
  // does; a maintenance ends the routine and its callers, and its screen takes over.
  static Routine SendRegularAgain();
  static Routine SendCupAgain();
};

}  // namespace Lumo
