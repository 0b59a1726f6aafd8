// The challenge cup's ranking of the computer opponents with the player among them, and its reward once the battles
// are over.
#include "api/records/challenge_cup_records.h"
#include "data/master/records/card.h"
#include "data/master/records/item.h"
#include "data/master/records/pvp.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "server/endpoints/arena_rivals.h"
#include "server/endpoints/challenge_cup.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"

namespace Lumo::Server::ChallengeCup {

namespace {

// The leader of the cup party that the player fought with last, or else of the first cup party that has one.
Shared<CardDataRecord> CupLeader(Player& player, const ChallengeCupUserSeasonDataRecord& season) {
  // The season remembers one party by its deck id. When LeaderOf gives nothing for that deck, the
  // search falls through to the cup's parties, so the result can still be null if no party of this
  // cup has a leader.
  if (const auto leader = LeaderOf(player, season.mainDeckDataId)) return leader;
  return FirstLeaderOf(player, kCupDeckType, season.challengeCupMstId);
}

// The ranking of a cup: the computer players with the player among them, by season points.
ChallengeCupRankRes Ranking(Player& player, const ChallengeCupUserDataReq& request) {
  ChallengeCupRankRes res;
  const auto cup = FindMaster(player, &ChallengeCupMstRecord::challengeCupMstId, request.challengeCupMstId);
  // A cup that is unknown or hasn't started gets an empty ranking and no refusal. The end of the
  // cup isn't tested here, so a cup that is over can still be ranked.
  if (!cup || cup->startTime > player.Now()) return res;
  // Builds one line of the ranking with its points only. The rank stays unset until the whole list
  // is sorted, because a place depends on all the other entries.
  const auto row = [](PvpUserEntity user, int point) {
    auto entry = MakeShared<ChallengeCupRankEntity>();
    entry->UserIcon = MakeShared<PvpUserEntity>(std::move(user));
    entry->RankingData = MakeShared<ChallengeCupRankingDataEntity>(ChallengeCupRankingDataEntity{.point = point});
    return entry;
  };
  const auto leader = [](int cardMstId, int level) {
    auto map = MakeShared<PvpCardDataMapEntity>();
    map->GearCardData = MakeShared<PvpCardDataEntity>(PvpCardDataEntity{.cardMstId = cardMstId, .level = level});
    return map;
  };
  for (const auto& rival : player.Master<PvpOpponentRecord>()) {
    PvpUserEntity user{.userId = rival->userId,
                       .name = rival->name,
                       .level = rival->level,
                       .userIconMstId = rival->userIconMstId,
                       .symbolMstId = rival->symbolMstId};
    // The card shown for a rival is the first one, or the third when the first id is 0. Both use
    // the rival's single card level.
    user.CardDataMap = leader(rival->cardMstId_1 != 0 ? rival->cardMstId_1 : rival->cardMstId_3, rival->cardLevel);
    res.ChallengeCupRankingUserDataList.push_back(row(std::move(user), RivalPointOf(*rival)));
  }
  // A player without a season row for this cup is left out, and the ranking then holds the rivals
  // alone.
  if (const auto season =
          FindOwn(player, &ChallengeCupUserSeasonDataRecord::challengeCupMstId, request.challengeCupMstId)) {
    res.ChallengeCupRankingUserDataList.push_back(
        row(OwnRankingUser(player, CupLeader(player, *season)), season->point));
  }
  // Sorting must come before the numbering, which gives out places along the sorted list. Both
  // read the same points, and the rank is written through the shared entry, so it reaches the
  // response without another copy.
  res.ChallengeCupRankingUserDataList = seq::SortedByDescending(
      res.ChallengeCupRankingUserDataList, [](const auto& entry) { return entry->RankingData->point; });
  NumberPlaces(
      res.ChallengeCupRankingUserDataList, [](const auto& entry) { return entry->RankingData->point; },
      [](const auto& entry, int place) { entry->RankingData->rank = place; });
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupRank, Ranking);

// The rewards of the ranking band that the cup ended in, once, after its battles.
ChallengeCupRewardRes Reward(Player& player, const ChallengeCupUserDataReq& request) {
  auto& user = *player.One<ChallengeCupUserDataRecord>();
  const int cupId = request.challengeCupMstId;
  // The id 0 is refused first because 0 is also what the field holds once a reward is taken.
  // Without that test a request for cup 0 would match a player who has nothing waiting.
  if (cupId == 0 || user.rewardChallengeCupMstId != cupId || IsRewardReceived(player, cupId))
    throw Refusal("受け取れる報酬はありません。");
  // The season is fetched before anything is written, so a missing one leaves no receipt behind
  // and the reward still waiting.
  const auto season = Require(FindOwn(player, &ChallengeCupUserSeasonDataRecord::challengeCupMstId, cupId));
  // The receipt and the cleared id both mark the reward as taken. A second call for the same cup
  // already stops at the comparison with rewardChallengeCupMstId.
  AddRow<CupRewardReceipt>(player)->challengeCupMstId = cupId;
  user.rewardChallengeCupMstId = 0;
  ChallengeCupRewardRes res;
  ObtainedStuffs obtained;
  // Takes the first band whose limit is not above the player's place in the table, so the bands
  // must stand in ascending order. With limits 1, 10 and 100, a final place of 7 skips 1 and lands
  // in 10, while 250 finds no band.
  const auto band = seq::Find(player.Master<ChallengeCupRankingMstRecord>(),
                              [&](const auto& row) { return row->ranking >= season->afterRanking; });
  for (const auto& reward : player.Master<ChallengeCupRankingRewardMstRecord>()) {
    // The test for a missing band comes first because the next one reads through it. Without a
    // band every reward is skipped and the reply carries empty lists.
    if (!band || reward->challengeCupRankingMstId != band->challengeCupRankingMstId ||
        reward->challengeCupMstId != cupId)
      continue;
    // Each grant adds to the same collection, so the present list is filled from it only after the
    // loop.
    Grant(player,
          {.presentType = reward->presentType, .objectId = reward->objectId, .num = reward->num, .note = "闘技場報酬"},
          obtained);
    res.ChallengeCupRankingRewardMstList.push_back(reward);
  }
  res.PresentList = MakeShared<PvpPresentList>();
  res.PresentList->itemDataList = obtained.itemDataList;
  res.PresentList->presentDataList = obtained.presentDataList;
  res.PresentList->userData = player.One<UserDataRecord>();
  res.ChallengeCupUserSeasonData = season;
  return res;
}
LUMO_ENDPOINT(Endpoints::ChallengeCupReward, Reward);

}  // namespace
}  // namespace Lumo::Server::ChallengeCup
