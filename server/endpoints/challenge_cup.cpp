// The challenge cup, on the server's clock: the running cup and the player's season in it. The computer opponents to
// choose from are listed in challenge_cup_match.cpp, the battles and their points are in challenge_cup_battle.cpp, the
// ranking with its reward once the battles are over in challenge_cup_ranking.cpp, and the cup's parties in
// arena_party.cpp.
#include "server/endpoints/challenge_cup.h"
#include "api/records/challenge_cup_records.h"
#include "data/master/records/card.h"
#include "data/master/records/item.h"
#include "data/master/records/pvp.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "server/endpoints/arena_rivals.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"

namespace Lumo::Server::ChallengeCup {

LUMO_RECORD_TYPE(CupRewardReceipt);

namespace {

constexpr char kLowestRank[] = "J3";
constexpr char kOutOfTerm[] = "開催期間外です。";

}  // namespace

// Both ends of the term count as running. If terms overlap, the first row in table order is taken.
Shared<ChallengeCupMstRecord> RunningCup(Player& player) {
  const auto cup = seq::Find(player.Master<ChallengeCupMstRecord>(), [&](const auto& row) {
    return row->startTime <= player.Now() && player.Now() <= row->closeTime;
  });
  if (!cup) throw Refusal("闘技場は開催されていません。");
  return cup;
}

// The closing moment itself is already outside the battle period. The cup's start is not tested
// here; CupToFight gets that from RunningCup.
bool IsBattlePeriod(Player& player, const ChallengeCupMstRecord& cup) { return player.Now() < cup.closeBattleTime; }

Shared<ChallengeCupMstRecord> CupToFight(Player& player, int challengeCupMstId) {
  const auto cup = RunningCup(player);
  // The id comes from the client, so a request for another cup is refused even while one is
  // running.
  if (cup->challengeCupMstId != challengeCupMstId || !IsBattlePeriod(player, *cup)) throw Refusal(kOutOfTerm);
  return cup;
}

// Built afresh on each call and not stored among the player's rows. The rival's user id doubles as
// its deck id. With 1234 arena points it shows 123 season points and 246 accumulated ones.
Shared<ChallengeCupUserSeasonDataRecord> RivalSeason(const PvpOpponentRecord& rival, int challengeCupMstId,
                                                     const std::string& rank) {
  return MakeShared<ChallengeCupUserSeasonDataRecord>(
      ChallengeCupUserSeasonDataRecord{.challengeCupMstId = challengeCupMstId,
                                       .userId = rival.userId,
                                       .mainDeckDataId = rival.userId,
                                       .point = RivalPointOf(rival),
                                       .rank = rank,
                                       .accumulationPoint = rival.point / 5,
                                       .win = rival.win,
                                       .lose = rival.lose,
                                       .consecutiveVictories = rival.consecutiveVictories});
}

// Whole-number division drops the remainder, so 1230 and 1239 arena points both give 123 and count
// as equal in the ranking.
int RivalPointOf(const PvpOpponentRecord& rival) { return rival.point / 10; }

int RankingOf(Player& player, int point) {
  // Rivals are compared by their reduced points, the same scale that RivalSeason shows, not by
  // their raw arena points.
  return PlaceAmong(player.Master<PvpOpponentRecord>(), [](const auto& rival) { return RivalPointOf(*rival); }, point);
}

// Creates the season on first use, so merely looking at a cup leaves a row with no battles. The
// row itself is returned, and what callers change in it is the player's stored season.
Shared<ChallengeCupUserSeasonDataRecord> Season(Player& player, int challengeCupMstId) {
  const auto season = FindOrAdd(player, &ChallengeCupUserSeasonDataRecord::challengeCupMstId, challengeCupMstId);
  // An empty rank marks a row just added; filling it in keeps later calls from resetting the
  // season.
  if (season->rank.empty()) {
    season->rank = kLowestRank;
    season->userId = static_cast<int>(player.Id());
    season->createdTime = player.Now();
  }
  return season;
}

// The receipt's existence is the whole answer; asking does not create one.
bool IsRewardReceived(Player& player, int challengeCupMstId) {
  return FindOwn(player, &CupRewardReceipt::challengeCupMstId, challengeCupMstId) != nullptr;
}

namespace {

// Once the battles are over the ranking is final, and a place within the bands has a reward waiting.
void SettleRanking(Player& player, const ChallengeCupMstRecord& cup, ChallengeCupUserSeasonDataRecord& season) {
  if (IsBattlePeriod(player, cup)) return;
  // Zero means not settled yet. The place is fixed at the first look after the battles end, and
  // later calls keep it.
  if (season.afterRanking == 0) season.afterRanking = RankingOf(player, season.point);
  // The largest ranking value in the table is the last rewarded place: with rows for 10, 100 and
  // 1000, place 1000 is rewarded and 1001 is not. An empty table gives 0.
  const auto lastBand =
      seq::MaxBy(player.Master<ChallengeCupRankingMstRecord>(), [](const auto& row) { return row->ranking; });
  const int lastPlace = lastBand ? lastBand->ranking : 0;
  // At least one battle, won or lost, is required, since a season that was only looked at gets a
  // place too.
  const bool isRewarded = season.win + season.lose > 0 && season.afterRanking <= lastPlace;
  // Without the receipt check, each later look at the cup would announce a reward already
  // received.
  if (isRewarded && !IsRewardReceived(player, cup.challengeCupMstId))
    player.One<ChallengeCupUserDataRecord>()->rewardChallengeCupMstId = cup.challengeCupMstId;
}

// The id −1 asks for the cup that is running.
ChallengeCupUserDataRes CupIndex(Player& player, const ChallengeCupUserDataReq& request) {
  ChallengeCupUserDataRes res;
  res.ChallengeCupMst =
      request.challengeCupMstId == -1
          ? RunningCup(player)
          : Require(FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, request.challengeCupMstId));
  const int cupId = res.ChallengeCupMst->challengeCupMstId;
  res.ChallengeCupRuleMstList =
      FindAll(player.Master<ChallengeCupRuleMstRecord>(), &ChallengeCupRuleMstRecord::challengeCupMstId, cupId);
  // The season must exist before it is settled, because settling reads its points and record and
  // writes the final place into it.
  const auto season = Season(player, cupId);
  SettleRanking(player, *res.ChallengeCupMst, *season);
  const auto user = player.One<ChallengeCupUserDataRecord>();
  user->userId = static_cast<int>(player.Id());
  res.ChallengeCupUserData = user;
  res.ChallengeCupUserSeasonData = season;
  // Worked out from the current points on each request, separately from the final place kept in
  // the season.
  res.RankingData = MakeShared<RankingData>(RankingData{.rank = RankingOf(player, season->point)});
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupData, CupIndex);

}  // namespace
}  // namespace Lumo::Server::ChallengeCup
