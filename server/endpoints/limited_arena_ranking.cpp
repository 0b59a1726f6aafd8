// The limited arena's ranking of both leagues, and the reward of the band that a season ended in.
#include "api/records/limited_arena_records.h"
#include "server/endpoints/arena_rivals.h"
#include "server/endpoints/limited_arena.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server::LimitedArena {
namespace {

// The rewards of the league's band that the season ended in, once.
LimitedArenaRewardRes Reward(Player& player, const LimitedArenaRewardReq&) {
  // Refuses once the arena has closed, so a reward can be taken only between the end of the
  // battles and closeTime.
  const auto arena = RunningArena(player);
  const auto season = Season(player, arena->limitedArenaMstId);
  // Settled here too, so that the reward does not depend on the index having been opened since the
  // battles ended.
  SettleRanking(player, *arena, *season);
  const auto standing = Standing(player, arena->limitedArenaMstId);
  // A band id below 1 means that the final place lies outside the league's bands or that the
  // player takes no part.
  if (IsBattlePeriod(player, *arena) || season->limitedArenaRankingMstId < 1 || standing->isRewardReceived)
    throw Refusal("受け取れる報酬はありません。");
  // From here on SettleRanking leaves the band id at 0, so neither the index nor a second call
  // offers the reward again.
  standing->isRewardReceived = true;
  ObtainedStuffs obtained;
  LimitedArenaRewardRes res;
  // A band may have several reward rows; each valid one is granted and listed, and obtained
  // gathers what all of them gave.
  for (const auto& reward : player.Master<LimitedArenaRankingRewardMstRecord>()) {
    if (reward->valid != 1 || reward->limitedArenaMstId != arena->limitedArenaMstId ||
        reward->limitedArenaRankingMstId != season->limitedArenaRankingMstId)
      continue;
    Grant(player,
          {.presentType = reward->presentType, .objectId = reward->objectId, .num = reward->num, .note = "報酬"},
          obtained);
    res.LimitedArenaRankingRewardMstList.push_back(reward);
  }
  // A copy, taken while the band id is still set, so the answer tells which band was rewarded
  // although the stored season is cleared on the next line.
  res.LimitedArenaUserSeasonData = MakeShared<LimitedArenaUserSeasonDataRecord>(*season);
  season->limitedArenaRankingMstId = 0;
  res.PresentList = MakeShared<LimitedArenaPresentList>();
  res.PresentList->cardDataList = obtained.cardDataList;
  res.PresentList->itemDataList = obtained.itemDataList;
  res.PresentList->musicDataList = obtained.musicDataList;
  res.PresentList->userIconDataList = obtained.userIconDataList;
  res.PresentList->questProgressDataList = obtained.questProgressDataList;
  res.PresentList->presentDataList = obtained.presentDataList;
  res.PresentList->userData = player.One<UserDataRecord>();
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaReward, Reward);

// The leader that the player sorties with first, or else the first of the defence.
Shared<CardDataRecord> Leader(Player& player, int limitedArenaMstId) {
  // With no leader in either kind of party the result may be null, and it is passed on to
  // OwnRankingUser like that.
  if (const auto leader = FirstLeaderOf(player, "offence", limitedArenaMstId)) return leader;
  return FirstLeaderOf(player, "defence", limitedArenaMstId);
}

// The ranking of both leagues of a season: the computer players with the player among them. A past season has
// the points that the computer players ended it with.
LimitedArenaRankingRes Ranking(Player& player, const LimitedArenaRankingReq& request) {
  LimitedArenaRankingRes res;
  const auto arena = FindMaster(player, &LimitedArenaMstRecord::limitedArenaMstId, request.limitedArenaMstId);
  // An id of zero or less is answered with an empty list, before RunningArena can refuse. Any
  // other id needs an arena to be running, even when a past season is asked for.
  if (request.limitedArenaMstId <= 0) return res;
  const int current = RunningArena(player)->limitedArenaMstId;
  // The rank is not set here, because places are known only when all entries are in and sorted.
  const auto row = [](PvpUserEntity user, LimitedArenaRankingDataEntity ranking) {
    auto entry = MakeShared<LimitedArenaRankEntity>();
    entry->UserIcon = MakeShared<PvpUserEntity>(std::move(user));
    entry->RankingData = MakeShared<LimitedArenaRankingDataEntity>(ranking);
    return entry;
  };
  for (const auto& rival : player.Master<LimitedArenaRivalRecord>()) {
    const auto pvp = FindMaster(player, &PvpOpponentRecord::userId, rival->userId);
    // A rival without a row among the regular arena's opponents has no name or card to show, so it
    // is left out and takes up no place in this list.
    if (!pvp) continue;
    PvpUserEntity user{.userId = pvp->userId,
                       .name = pvp->name,
                       .level = pvp->level,
                       .userIconMstId = pvp->userIconMstId,
                       .symbolMstId = pvp->symbolMstId};
    user.CardDataMap = MakeShared<PvpCardDataMapEntity>();
    user.CardDataMap->GearCardData =
        MakeShared<PvpCardDataEntity>(PvpCardDataEntity{.cardMstId = pvp->cardMstId_1, .level = pvp->cardLevel});
    // Any season but the running one shows half of the rival's points, rounded down: 1501 becomes
    // 750.
    const int point = request.limitedArenaMstId == current ? rival->accumulationPoint : rival->accumulationPoint / 2;
    res.LimitedArenaRankingUserDataList.push_back(
        row(std::move(user), {.leagueType = rival->leagueType,
                              .point = point,
                              .limitedArenaSymbolType = rival->limitedArenaSymbolType,
                              .grade = rival->grade}));
  }
  // Looks the season up without making it, unlike Season, so that viewing a season the player
  // never entered does not enter the player in it.
  const auto season = FindOwn(player, &LimitedArenaUserSeasonDataRecord::limitedArenaMstId, request.limitedArenaMstId);
  if (arena && season && season->userId != 0) {
    const auto standing = Standing(player, request.limitedArenaMstId);
    res.LimitedArenaRankingUserDataList.push_back(row(OwnRankingUser(player, Leader(player, request.limitedArenaMstId)),
                                                      {.leagueType = season->leagueType,
                                                       .point = season->accumulationPoint,
                                                       .limitedArenaSymbolType = standing->limitedArenaSymbolType,
                                                       .grade = standing->grade}));
  }
  auto& rows = res.LimitedArenaRankingUserDataList;
  // Sorted once before the split, so each league's list below is already in descending order of
  // points.
  rows = seq::SortedByDescending(rows, [](const auto& entry) { return entry->RankingData->point; });
  // The leagues hold the same shared entries as the response, so a rank written through them shows
  // in the response's list. That list itself stays in order of points across the leagues.
  std::map<int, SharedList<LimitedArenaRankEntity>> leagues;
  for (const auto& entry : rows) leagues[entry->RankingData->leagueType].push_back(entry);
  // Each league is numbered by itself; counted over the whole list, a player's place would depend
  // on the points of the other league.
  for (auto& [league, entries] : leagues)
    NumberPlaces(
        entries, [](const auto& entry) { return entry->RankingData->point; },
        [](const auto& entry, int place) { entry->RankingData->rank = place; });
  return res;
}
LUMO_ENDPOINT(Endpoints::LimitedArenaRanking, Ranking);

}  // namespace
}  // namespace Lumo::Server::LimitedArena
