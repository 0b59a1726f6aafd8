// The computer players that the arena modes match, and what every arena battle is built from: a rival's party as the
// client sees it and as it fights, formations, support members and the EX attack, and the rank that points reach.
#pragma once

#include <string>
#include <vector>

#include "api/records/pvp_records.h"
#include "base/seq.h"
#include "data/player/records/deck_records.h"
#include "server/battle/battle_deck.h"
#include "server/frame/player.h"
#include "server/tables.h"

namespace Lumo::Server {

inline constexpr int kArenaSlots = 5;
inline constexpr char kArenaBackground[] = "bg_ruins";

// The rival's party: a character with its support card on each filled slot. `ranking` is its place in the mode.
OpponentPvpUserEntity RivalEntity(Player& player, const PvpOpponentRecord& rival, int ranking);
std::vector<PartyMember> RivalMembers(Player& player, const PvpOpponentRecord& rival);
// The raises of each position of a formation at its level, in percent.
SharedList<FormationData> FormationOf(Player& player, int formationMstId, int level);
// The formation that the deck names, or null.
Shared<UserFormationDataRecord> PlayerFormation(Player& player, const DeckDataRecord& deck);
// The deck's support members, in the order they were set.
SharedList<CardDataRecord> SupportCards(Player& player, int deckDataId);
int ExAttackDamageOf(Player& player, const SharedList<CardDataRecord>& support);
// The party on its five stands, and behind them the first support member, whose skill with a cut-in is the EX attack.
std::vector<PartyMember> WithSubUnit(std::vector<PartyMember> members, const SharedList<CardDataRecord>& support);
// The sides of a battle as every arena mode's start answers them: the player's party with its support members and
// formation against the rival's, on the arena's stage.
template <class StartResponse>
void FillArenaBattle(Player& player, const DeckDataRecord& deck, const PvpOpponentRecord& rival, StartResponse& res);

// The rank that the points reach: up while they reach the promotion, down while they fall below the demotion.
std::string RankAfter(Player& player, std::string rank, int point);
// The player as a row of a ranking shows them, led by the card given: the leader of the party that the mode knows.
PvpUserEntity OwnRankingUser(Player& player, const Shared<CardDataRecord>& leader);
// How far apart two ranks stand, by their order on the rank list; a rank not on it stands below every other.
int RankDistance(Player& player, const std::string& rank, const std::string& otherRank);
// The rivals from the nearest to the rank to the farthest, those as near as each other in table order.
SharedList<PvpOpponentRecord> RivalsByDistance(Player& player, const std::string& rank);
// The title that a rival earned in the limited arena and carries into the other modes; 0 for none.
int LimitedArenaSymbolOf(Player& player, int userId);

// A place in an arena's ranking is one more than the number of others with more points, so that equal points share
// the higher place. The top's figure, the ranking's rows and the reward's band all count it so.
template <class Range, class PointOf>
int PlaceAmong(const Range& others, PointOf pointOf, int point) {
  return 1 + seq::Count(others, [&](const auto& other) { return pointOf(other) > point; });
}
// Numbers a ranking's rows by that rule; `rows` are sorted by their points, the most first.
template <class Rows, class PointOf, class SetPlace>
void NumberPlaces(Rows& rows, PointOf pointOf, SetPlace setPlace) {
  int place = 0;
  for (size_t index = 0; index < rows.size(); ++index) {
    if (index == 0 || pointOf(rows[index]) != pointOf(rows[index - 1])) place = static_cast<int>(index) + 1;
    setPlace(rows[index], place);
  }
}

template <class StartResponse>
void FillArenaBattle(Player& player, const DeckDataRecord& deck, const PvpOpponentRecord& rival, StartResponse& res) {
  res.ArenaStageData = MakeShared<BattleStageDataEntity>(BattleStageDataEntity{.backgroundImg = kArenaBackground});
  const SharedList<CardDataRecord> support = SupportCards(player, deck.deckDataId);
  res.PlayerDeckData = BattleDeck(player, WithSubUnit(MembersOfDeck(player, deck.deckDataId), support), kArenaSlots);
  res.ExAttackDamage = ExAttackDamageOf(player, support);
  res.OpponentDeckData = BattleDeck(player, RivalMembers(player, rival), kArenaSlots);
  if (const auto formation = PlayerFormation(player, deck)) {
    res.PlayerFormationMstId = formation->formationMstId;
    res.PlayerFormationData = FormationOf(player, formation->formationMstId, formation->level);
  }
  res.OpponentFormationMstId = rival.formationMstId;
  res.OpponentFormationData = FormationOf(player, rival.formationMstId, rival.formationLevel);
}

}  // namespace Lumo::Server
