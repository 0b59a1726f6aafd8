// The computer players that the arena modes match, and what every arena battle is built from: a rival's party as the
// client sees it and as it fights, formations, support members and the EX attack, and the rank that points reach.
#pragma once

#include <string>
#include <vector>

#include "api/records/pvp_records.h"
#include "server/battle/battle_deck.h"
#include "server/frame/player.h"
#include "server/tables.h"

namespace Lumo::Server {

inline constexpr int kArenaSlots = 5;

// The rival's party: a character with its support card on each filled slot. `ranking` is its place in the mode.
OpponentPvpUserEntity RivalEntity(Player& player, const PvpOpponentRecord& rival, int ranking);
std::vector<PartyMember> RivalMembers(Player& player, const PvpOpponentRecord& rival);
// The raises of each position of a formation at its level, in percent.
SharedList<FormationData> FormationOf(Player& player, int formationMstId, int level);
// The deck's support members, in the order they were set.
SharedList<CardDataRecord> SupportCards(Player& player, int deckDataId);
int ExAttackDamageOf(Player& player, const SharedList<CardDataRecord>& support);
// The party on its five stands, and behind them the first support member, whose skill with a cut-in is the EX attack.
std::vector<PartyMember> WithSubUnit(std::vector<PartyMember> members, const SharedList<CardDataRecord>& support);
// The rank that the points reach: up while they reach the promotion, down while they fall below the demotion.
std::string RankAfter(Player& player, std::string rank, int point);

}  // namespace Lumo::Server
