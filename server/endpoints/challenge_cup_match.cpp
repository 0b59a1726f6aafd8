// The challenge cup's lists of computer opponents to choose from, drawn again on request, and the match with one of
// the list.
#include <algorithm>

#include "api/records/challenge_cup_records.h"
#include "data/master/records/card.h"
#include "data/master/records/item.h"
#include "data/master/records/pvp.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "server/endpoints/arena_rivals.h"
#include "server/endpoints/challenge_cup.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"

namespace Lumo::Server::ChallengeCup {

Shared<ChallengeCupBattleData> MatchIn(Player& player, int64_t challengeCupBattleDataId, int status) {
  const auto match = FindOwn(player, &ChallengeCupBattleData::challengeCupBattleDataId, challengeCupBattleDataId);
  if (!match || match->status != status) throw Refusal("対戦相手が見つかりません。");
  return match;
}

const PvpOpponentRecord& Rival(Player& player, int userId) {
  return *Require(FindMaster(player, &PvpOpponentRecord::userId, userId));
}

namespace {

constexpr size_t kListedRivals = 3;  // as many as the choice shows

// Where the player's list of a cup begins among the rivals ordered by their distance from the player's rank.
struct CupListing {
  int challengeCupMstId = 0;
  int first = 0;
};
LUMO_RECORD(CupListing, void, challengeCupMstId, first);
LUMO_RECORD_TYPE(CupListing);

// The rivals of the player's list: the nearest to the player's rank in the cup, and after each renewal the next
// nearest, from the farthest round to the nearest again, so that every rival can be met.
SharedList<PvpOpponentRecord> ListedRivals(Player& player, int challengeCupMstId) {
  const auto rivals = RivalsByDistance(player, Season(player, challengeCupMstId)->rank);
  const auto& listing = *FindOrAdd(player, &CupListing::challengeCupMstId, challengeCupMstId);
  SharedList<PvpOpponentRecord> listed;
  for (size_t place = 0; place < std::min(rivals.size(), kListedRivals); ++place)
    listed.push_back(rivals[(static_cast<size_t>(listing.first) + place) % rivals.size()]);
  return listed;
}

// A first list begins with the nearest rivals, a renewal after the last of the list before.
void BeginListing(Player& player, int challengeCupMstId, bool isRenewal) {
  const auto listing = FindOrAdd(player, &CupListing::challengeCupMstId, challengeCupMstId);
  const size_t rivals = player.Master<PvpOpponentRecord>().size();
  if (!isRenewal || rivals == 0) {
    listing->first = 0;
    return;
  }
  listing->first = static_cast<int>((static_cast<size_t>(listing->first) + kListedRivals) % rivals);
}

// A new list stands in for the player's earlier ones: a match listed or made but never fought, its answer lost or
// its player gone, is replaced rather than left behind.
Shared<ChallengeCupBattleData> AddMatch(Player& player, int challengeCupMstId) {
  for (const auto& earlier : player.Rows<ChallengeCupBattleData>()) {
    if (earlier->challengeCupMstId != challengeCupMstId) continue;
    if (earlier->status != kListed && earlier->status != kMatched) continue;
    earlier->status = kReplaced;
    earlier->updatedTime = player.Now();
  }
  const auto match = AddRow<ChallengeCupBattleData>(player);
  match->challengeCupBattleDataId = (int64_t{player.Id()} << 32) | static_cast<uint32_t>(player.NextId());
  match->challengeCupMstId = challengeCupMstId;
  match->playerUserId = static_cast<int>(player.Id());
  match->status = kListed;
  match->createdTime = match->updatedTime = player.Now();
  return match;
}

// The listed rivals, each with its party and its standing at the player's rank.
ChallengeCupGetOpponentListRes OpponentList(Player& player, int challengeCupMstId) {
  const auto season = Season(player, challengeCupMstId);
  ChallengeCupGetOpponentListRes res;
  res.ChallengeCupBattleData = AddMatch(player, challengeCupMstId);
  for (const auto& rival : ListedRivals(player, challengeCupMstId)) {
    auto entry = MakeShared<OpponentChallengeCupUser>();
    entry->OpponentChallengeCupUserSeasonData = RivalSeason(*rival, challengeCupMstId, season->rank);
    entry->OpponentUser = MakeShared<OpponentPvpUserEntity>(
        RivalEntity(player, *rival, RankingOf(player, entry->OpponentChallengeCupUserSeasonData->point)));
    res.OpponentChallengeCupUserList.push_back(entry);
  }
  return res;
}

ChallengeCupGetOpponentListRes GetOpponentUserList(Player& player, const ChallengeCupGetOpponentListReq& request) {
  CupToFight(player, request.challengeCupMstId);
  BeginListing(player, request.challengeCupMstId, false);
  return OpponentList(player, request.challengeCupMstId);
}
LUMO_ENDPOINT(Endpoints::ChallengeCupGetOpponentUserList, GetOpponentUserList);

// New opponents cost the streak.
ChallengeCupGetOpponentListRes ReMatching(Player& player, const ChallengeCupRemachingOpponentListReq& request) {
  CupToFight(player, request.challengeCupMstId);
  const auto old = MatchIn(player, request.challengeCupBattleDataId, kListed);
  old->status = kReplaced;
  Season(player, request.challengeCupMstId)->consecutiveVictories = 0;
  BeginListing(player, request.challengeCupMstId, true);
  return OpponentList(player, request.challengeCupMstId);
}
LUMO_ENDPOINT(Endpoints::ChallengeCupRematching, ReMatching);

ChallengeCupMatchRes Matching(Player& player, const ChallengeCupMatchReq& request) {
  CupToFight(player, request.challengeCupMstId);
  const auto match = MatchIn(player, request.challengeCupBattleDataId, kListed);
  const auto& rival = Rival(player, request.opponentUserId);
  const auto listed = ListedRivals(player, request.challengeCupMstId);
  if (!seq::Any(listed, [&](const auto& row) { return row->userId == rival.userId; }))
    throw Refusal("対戦相手が見つかりません。");
  match->opponentUserId = rival.userId;
  match->status = kMatched;
  match->updatedTime = player.Now();
  ChallengeCupMatchRes res;
  res.ChallengeCupBattleData = match;
  res.OpponentChallengeCupUserSeasonData =
      RivalSeason(rival, request.challengeCupMstId, Season(player, request.challengeCupMstId)->rank);
  res.OpponentUser = MakeShared<OpponentPvpUserEntity>(
      RivalEntity(player, rival, RankingOf(player, res.OpponentChallengeCupUserSeasonData->point)));
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupMatching, Matching);

}  // namespace
}  // namespace Lumo::Server::ChallengeCup
