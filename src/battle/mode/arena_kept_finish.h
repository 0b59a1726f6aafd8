// The decided result of a regular arena or cup battle, kept beside the battle's stored id from the moment its finish
// is sent until the server answers it. The title closes a battle whose id stays, so that leaving a battle does not
// dodge its loss; a battle whose finish was sent and never answered was decided, and the title sends that finish again
// in the place of the quit, so that a won battle is not counted as lost.
#pragma once

#include <optional>
#include <string>

#include "api/records/battle_status.h"

namespace Lumo {

struct ArenaKeptFinish {
  ArenaBattleStatus status = ArenaBattleStatus::ResultLosing;
  int exAttackCount = 0;

  // Stored beside the id that idKey holds, before the finish is sent.
  void Keep(const std::string& idKey) const;
  // Once the server has answered the finish, with a result or a refusal.
  static void Forget(const std::string& idKey);
  // The finish kept beside that id, if any; a stored text that does not read as one is forgotten, and the battle is
  // closed as before.
  static std::optional<ArenaKeptFinish> Kept(const std::string& idKey);
};

}  // namespace Lumo
