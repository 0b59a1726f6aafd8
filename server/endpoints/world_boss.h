// What the world bosses' handlers share: the openings, the player's standing against each boss and the dedicated
// party. The openings and the ranking reward of a closed one are answered in world_boss.cpp, the party in
// world_boss_party.cpp, a battle from start to finish in world_boss_battle.cpp.
#pragma once

#include "api/records/world_boss_records.h"
#include "data/master/records/world_boss.h"
#include "server/frame/player.h"
#include "server/tables.h"

namespace Lumo::Server::WorldBosses {

// A dedicated party's places, every one of them on the field beside the helper.
constexpr int kBossDeckSlots = 4;

bool IsOpen(Player& player, const WorldBossOpenDataRecord& opening);
// The player's standing against a boss, with the challenges counted since the server's midnight.
Shared<WorldBossUserDataRecord> Standing(Player& player, int worldBossMstId);
int ChallengesToday(Player& player);
SharedList<WorldBossSupportDeckCardDataRecord> SupportOf(Player& player, int deckDataId);
Shared<DeckDataRecord> BossDeck(Player& player, int worldBossMstId);

}  // namespace Lumo::Server::WorldBosses
