// What the client's endpoint rows say each call changes, as the drive reads them, and which of the server's documents
// of a player are its bookkeeping rather than the player's game.
#pragma once

#include <set>
#include <string>
#include <string_view>

#include "api/records/api_endpoint.h"

namespace Lumo::Drive {

bool HasRow(const std::string& path);
// The groups that the row of the path names, a shared row's too; none for a path of no row.
RivalDataList DeclaredChanges(const std::string& path);
// The paths whose rows say that their calls change the player.
const std::set<std::string>& ChangingPaths();
std::string_view RivalDataName(RivalData group);

// The documents that say nothing of what the player played: the login, the calls run (in one row, or in rows named
// by their digests, and their count) and their kept answers, the device, the ids handed out, and the index of the
// device change's codes, which are drawn at random.
bool IsBookkeeping(std::string_view name);

}  // namespace Lumo::Drive
