// The challenge cup's lists of computer opponents to choose from, drawn again on request, and the match with the one
// chosen.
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

// Every computer player, each with its party and its standing at the player's rank.
ChallengeCupGetOpponentListRes OpponentList(Player& player, int challengeCupMstId) {
  const auto season = Season(player, challengeCupMstId);
  ChallengeCupGetOpponentListRes res;
  res.ChallengeCupBattleData = AddMatch(player, challengeCupMstId);
  for (const auto& rival : player.Master<PvpOpponentRecord>()) {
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
  return OpponentList(player, request.challengeCupMstId);
}
LUMO_ENDPOINT(Endpoints::ChallengeCupGetOpponentUserList, GetOpponentUserList);

// New opponents cost the streak.
ChallengeCupGetOpponentListRes ReMatching(Player& player, const ChallengeCupRemachingOpponentListReq& request) {
  CupToFight(player, request.challengeCupMstId);
  const auto old = MatchIn(player, request.challengeCupBattleDataId, kListed);
  old->status = kReplaced;
  Season(player, request.challengeCupMstId)->consecutiveVictories = 0;
  return OpponentList(player, request.challengeCupMstId);
}
LUMO_ENDPOINT(Endpoints::ChallengeCupRematching, ReMatching);

ChallengeCupMatchRes Matching(Player& player, const ChallengeCupMatchReq& request) {
  CupToFight(player, request.challengeCupMstId);
  const auto match = MatchIn(player, request.challengeCupBattleDataId, kListed);
  const auto& rival = Rival(player, request.opponentUserId);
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
