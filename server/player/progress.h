// Quest progress. A scene is open to the player once it has a progress row.
#pragma once

#include "data/player/records/quest_records.h"
#include "server/frame/player.h"

namespace Lumo::Server {

// The scene's row, added when there is none.
Shared<QuestProgressDataRecord> OpenScene(Player& player, int questSceneMstId);
// Opens every scene whose previous scenes are cleared and that is not hidden, and gives the new rows.
SharedList<QuestProgressDataRecord> OpenReachableScenes(Player& player);
// Counts a clear, and raises the feature flag that the scene unlocks. Gives the scene's row, then those that it opened.
// Rewards are the caller's to grant.
SharedList<QuestProgressDataRecord> ClearScene(Player& player, int questSceneMstId);

}  // namespace Lumo::Server
