// The limited arena's parties as the arena's index lists them, kept beside the other arena parties.
#pragma once

#include "api/records/limited_arena_records.h"
#include "server/frame/player.h"

namespace Lumo::Server {

// The three offence parties, then the three defence parties, made empty on the first call.
SharedList<PlayerContent> LimitedArenaContents(Player& player, int limitedArenaMstId);
// All three defence parties have a cost.
bool IsDefenceComplete(Player& player, int limitedArenaMstId);

}  // namespace Lumo::Server
