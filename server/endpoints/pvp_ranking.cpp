// The regular arena's ranking of a term, and the rewards of the rank and the ranking band that a term ended in.
#include "api/records/pvp_records.h"
#include "data/master/records/card.h"
#include "data/master/records/formation.h"
#include "data/master/records/item.h"
#include "data/master/records/pvp.h"
#include "data/player/records/card_records.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/pictorial_records.h"
#include "server/battle/battle_deck.h"
#include "server/endpoints/arena_rivals.h"
#include "server/endpoints/pvp.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server::Pvp {

namespace {

// The ranking of a term: the computer players with the player among them, by points.
PvpDataRes Ranking(Player& player, const PvpDataReq& request) {
  // Comes first because it files a term that has just ended, and the search for the finished row
  // below relies on that.
  const auto standing = Standing(player);
  const int current = CurrentTerm(player).pvpDataId;
  const int pvpDataId = request.pvpDataId == 0 ? current : request.pvpDataId;
  // Before the first term, current is 0, so a request for 0 stays 0 and is refused here too.
  if (pvpDataId < 1 || pvpDataId > current) throw Refusal("このタームの記録はありません。");
  PvpDataRes res;
  res.PvpData = EntityOf(TermNumbered(player, pvpDataId));
  // Builds one line of the list from an opponent record. The player's own line goes through it as
  // well, which is why the player is put into a PvpOpponentRecord below.
  const auto row = [&](const PvpOpponentRecord& rival) {
    auto entry = MakeShared<PvpRankEntity>();
    entry->UserIcon = MakeShared<PvpUserEntity>(PvpUserEntity{.userId = rival.userId,
                                                              .name = rival.name,
                                                              .level = rival.level,
                                                              .userIconMstId = rival.userIconMstId,
                                                              .symbolMstId = rival.symbolMstId});
    entry->UserIcon->CardDataMap = MakeShared<PvpCardDataMapEntity>();
    // The first card is shown, or the third when the first is 0.
    entry->UserIcon->CardDataMap->GearCardData = MakeShared<PvpCardDataEntity>(PvpCardDataEntity{
        .cardMstId = rival.cardMstId_1 != 0 ? rival.cardMstId_1 : rival.cardMstId_3, .level = rival.cardLevel});
    entry->RankingData = MakeShared<PvpRankingDataEntity>(
        PvpRankingDataEntity{.rank = rival.rank,
                             .point = rival.point,
                             .limitedArenaSymbolType = LimitedArenaSymbolOf(player, rival.userId)});
    return entry;
  };
  // The rivals' points come from the master table whichever term is asked for, so between two
  // terms only the player's line can differ.
  for (const auto& rival : player.Master<PvpOpponentRecord>()) res.PvpRankingUserDataList.push_back(row(*rival));
  const auto finished = FindOwn(player, &PvpTermStanding::pvpDataId, pvpDataId);
  // The player is always listed in the current term, but in a past one only if a row was filed for
  // it.
  if (pvpDataId == current || finished) {
    // The filed row goes before the live standing, whose points and rank move on with later
    // battles.
    PvpOpponentRecord self{.userId = static_cast<int>(player.Id()),
                           .rank = finished ? finished->rank : standing->rank,
                           .point = finished ? finished->point : standing->point};
    const auto& user = *player.One<UserDataRecord>();
    // Leader, name, level and icons are today's, even in the list of a past term. Without a leader
    // the card ids stay 0.
    if (const auto leader = LeaderOf(player, standing->mainDeckDataId)) {
      self.cardMstId_1 = leader->cardMstId;
      self.cardLevel = leader->level;
    }
    self.name = user.name;
    self.level = user.level;
    self.userIconMstId = user.userIconMstId;
    self.symbolMstId = user.symbolMstId;
    res.PvpRankingUserDataList.push_back(row(self));
  }
  res.PvpRankingUserDataList =
      seq::SortedByDescending(res.PvpRankingUserDataList, [](const auto& entry) { return entry->RankingData->point; });
  // The numbers are given after sorting, when the player's line stands among the rivals. The
  // entry's own rank is this place in the list, while RankingData's rank is the named one, such as
  // J3.
  NumberPlaces(
      res.PvpRankingUserDataList, [](const auto& entry) { return entry->RankingData->point; },
      [](const auto& entry, int place) { entry->rank = place; });
  return res;
}
LUMO_ENDPOINT(Endpoints::PvpData, Ranking);

// The rewards of the rank that the term ended in, and of the ranking band, once.
PvpRewardRes Reward(Player& player, const PvpDataReq& request) {
  const auto standing = Standing(player);
  // Only the term on offer can be claimed, so several waiting rewards are received one after
  // another. The test for 0 matters because rewardPvpDataId is 0 when nothing waits, and a request
  // for 0 would otherwise match it.
  if (request.pvpDataId == 0 || standing->rewardPvpDataId != request.pvpDataId)
    throw Refusal("受け取れる報酬はありません。");
  // A standing that names a pending term without having kept it ends that term as it stands now.
  auto finished = FindOwn(player, &PvpTermStanding::pvpDataId, request.pvpDataId);
  if (!finished) {
    // The new row is marked as received below like any other, so the same term can't be claimed a
    // second time.
    finished = AddRow<PvpTermStanding>(player);
    *finished = {.pvpDataId = request.pvpDataId,
                 .rank = standing->rank,
                 .point = standing->point,
                 .ranking = RankingOf(player, standing->point)};
  }
  if (finished->isRewardReceived) throw Refusal("受け取れる報酬はありません。");
  // Must be set before NextWaitingReward looks, or it would find this same term again. With 3 and
  // 5 waiting, receiving 3 puts 5 on offer, and receiving 5 leaves 0.
  finished->isRewardReceived = true;
  standing->rewardPvpDataId = NextWaitingReward(player);
  ObtainedStuffs obtained;
  // Both kinds of reward are granted through this one function, so that obtained gathers them
  // together for the answer's PresentList.
  const auto give = [&](const std::string& presentType, int objectId, int num) {
    Grant(player, {.presentType = presentType, .objectId = objectId, .num = num, .note = "闘技場報酬"}, obtained);
  };
  PvpRewardRes res;
  // The filed rank is used, not the live one, which battles of the new term may have changed. A
  // rank that the table lacks simply adds no rewards.
  if (const auto rank = FindMaster(player, &PvpRankMstRecord::rank, finished->rank)) {
    for (const auto& reward :
         FindAll(player.Master<PvpRankRewardMstRecord>(), &PvpRankRewardMstRecord::pvpRankMstId, rank->pvpRankMstId)) {
      give(reward->presentType, reward->objectId, reward->num);
      res.PvpRankRewardMstList.push_back(
          MakeShared<PvpRankRewardData>(PvpRankRewardData{.pvpRankMstId = reward->pvpRankMstId,
                                                          .presentType = reward->presentType,
                                                          .objectId = reward->objectId,
                                                          .num = reward->num}));
    }
  }
  // Each row's ranking is the last place of its band, and the first row that reaches the player's
  // place is taken, so the table has to run upwards. With bands 1, 10 and 100, place 7 falls in
  // 10, and place 250 in none, which gives no band reward.
  const auto band = seq::Find(player.Master<PvpRankingMstRecord>(),
                              [&](const auto& row) { return row->ranking >= finished->ranking; });
  if (band) {
    for (const auto& reward : FindAll(player.Master<PvpRankingRewardMstRecord>(),
                                      &PvpRankingRewardMstRecord::pvpRankingMstId, band->pvpRankingMstId)) {
      give(reward->presentType, reward->objectId, reward->num);
      // These entries share the type of the rank rewards, but leave pvpRankMstId unset because
      // they belong to a band.
      res.PvpRankingRewardMstList.push_back(MakeShared<PvpRankRewardData>(
          PvpRankRewardData{.presentType = reward->presentType, .objectId = reward->objectId, .num = reward->num}));
    }
  }
  res.PresentList = MakeShared<PvpPresentList>();
  res.PresentList->itemDataList = obtained.itemDataList;
  res.PresentList->presentDataList = obtained.presentDataList;
  res.PresentList->userData = player.One<UserDataRecord>();
  res.PvpUserSeasonData = MakeShared<PvpUserSeasonData>();
  // Rank and ranking are those that the term ended with, to agree with the rewards given above.
  res.PvpUserSeasonData->afterRank = finished->rank;
  res.PvpUserSeasonData->afterRanking = finished->ranking;
  return res;
}
LUMO_ENDPOINT(Endpoints::PvpReward, Reward);

}  // namespace
}  // namespace Lumo::Server::Pvp
