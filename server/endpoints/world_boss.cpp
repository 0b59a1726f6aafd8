// World bosses: their openings, the player's standing against each, and the ranking reward of a closed opening. The
// dedicated party with its support cards is in world_boss_party.cpp, a battle from start to finish in
// world_boss_battle.cpp.
#include <algorithm>
#include <limits>

#include "api/records/world_boss_records.h"
#include "data/master/records/card.h"
#include "data/master/records/world_boss.h"
#include "data/player/records/card_records.h"
#include "server/battle/battle_deck.h"
#include "server/battle/battle_waves.h"
#include "server/endpoints/world_boss.h"
#include "server/frame/endpoint.h"
#include "server/player/decks.h"
#include "server/player/friends.h"
#include "server/player/inventory.h"
#include "server/player/points.h"
#include "server/player/rows.h"
#include "server/tables.h"

namespace Lumo::Server::WorldBosses {

namespace {

// The sample game has no other players: a simulated field of rivals stands behind the ranking.
constexpr int kRivals = 500;
// Each full 400 points of the best score passes one simulated rival, so first place takes 500 *
// 400 = 200,000 points.
constexpr int kScorePerPlace = 400;

}  // namespace

// The end is exclusive: at closeTime itself the opening already counts as closed. The window for
// collecting the ranking reward has its own pair of times.
bool IsOpen(Player& player, const WorldBossOpenDataRecord& opening) {
  return opening.startTime <= player.Now() && player.Now() < opening.closeTime;
}

// Creates the row on first use, so even a handler that only lists bosses may add one. An id of 0
// marks a row that was just added.
Shared<WorldBossUserDataRecord> Standing(Player& player, int worldBossMstId) {
  const auto standing = FindOrAdd(player, &WorldBossUserDataRecord::worldBossMstId, worldBossMstId);
  if (standing->worldBossUserDataId == 0) standing->worldBossUserDataId = player.NextId();
  // The daily reset is lazy: it happens when the row is next read on a date other than that of the
  // last challenge. Whoever raises challengeCount must therefore set lastChallengeTime too, or the
  // next call here clears the count again.
  if (standing->lastChallengeTime.Date() != player.Now().Date()) standing->challengeCount = 0;
  return standing;
}

// Sums over all bosses, so they share one daily allowance. Going through Standing drops counts
// left from an earlier day before they are added.
int ChallengesToday(Player& player) {
  int count = 0;
  for (const auto& boss : player.Master<WorldBossMstRecord>())
    count += Standing(player, boss->worldBossMstId)->challengeCount;
  return count;
}

namespace {

WorldBossTopDataRes TopData(Player& player, const WorldBossTopDataReq&) {
  WorldBossTopDataRes response;
  for (const auto& boss : player.Master<WorldBossMstRecord>()) {
    const auto weak = FindAll(player.Master<WorldBossWeaknessRecord>(), &WorldBossWeaknessRecord::worldBossMstId,
                              boss->worldBossMstId);
    // A boss without weakness rows gets no entry, rather than an empty one.
    if (!weak.empty()) {
      response.attributeList.push_back(MakeShared<AdvantageAttribute>(
          boss->worldBossMstId, seq::Select(weak, [](const auto& row) { return row->attribute; })));
    }
  }
  for (const auto& opening : player.Master<WorldBossOpenDataRecord>()) {
    // Wider than IsOpen: a closed opening stays listed until canReceiveCloseTime, so that its
    // reward can still be collected.
    if (player.Now() < opening->startTime || opening->canReceiveCloseTime <= player.Now()) continue;
    response.current.push_back(
        MakeShared<WorldBossTopData>(opening, Standing(player, opening->worldBossMstId), opening->worldBossMstId));
  }
  return response;
}
LUMO_ENDPOINT(Endpoints::GetWorldBossTopData, TopData);

// The division drops the remainder: scores 0 to 399 give place 501, 100,000 gives 1 + (500 - 250)
// = 251, and 200,000 or more gives 1.
int SimulatedRanking(int maxScore) { return 1 + std::max(0, kRivals - maxScore / kScorePerPlace); }

// The band of the opening's ranking rows that holds the place.
Shared<WorldBossRankingMstRecord> BandOf(Player& player, const WorldBossOpenDataRecord& opening, int place) {
  // Takes the first match in table order, so the bands must run from the best place down: with
  // rankings 10, 100 and 600, place 51 falls in the band of 100. Validity is judged at the
  // opening's start, not at the present time. The result is null when no band reaches the place.
  return seq::Find(player.Master<WorldBossRankingMstRecord>(), [&](const auto& row) {
    return row->valid == 1 && row->startTime <= opening.startTime && opening.startTime < row->closeTime &&
           row->ranking >= place;
  });
}

WorldBossRankingRewardRes ReceiveRankingReward(Player& player, const WorldBossRankingRewardReq& request) {
  const auto opening =
      Require(FindMaster(player, &WorldBossOpenDataRecord::worldBossOpenDataId, request.worldBossOpenDataId));
  const auto standing = Standing(player, opening->worldBossMstId);
  WorldBossRankingRewardRes response;
  response.rewardItemList = MakeShared<ObtainedStuffs>();
  response.worldBossUserData = standing;
  // Nothing to collect is answered inside a normal response, with the standing and an empty reward
  // list already filled in, not with a Refusal.
  if (standing->isReceived || player.Now() < opening->canReceiveStartTime ||
      opening->canReceiveCloseTime <= player.Now()) {
    response.error = "受け取れる報酬はありません。";
    return response;
  }
  response.ownRanking = SimulatedRanking(standing->maxScore);
  const auto band = BandOf(player, *opening, response.ownRanking);
  // Without a band the reward is not marked as received, so a later request within the window is
  // evaluated afresh.
  if (!band) {
    response.ownRanking = 0;
    return response;
  }
  for (const auto& reward : player.Master<WorldBossRankingRewardMstRecord>()) {
    // A reward row whose worldBossMstId is 0 applies to every boss; any other value limits it to
    // that boss.
    if (reward->worldBossRankingMstId != band->worldBossRankingMstId ||
        (reward->worldBossMstId != 0 && reward->worldBossMstId != opening->worldBossMstId))
      continue;
    Grant(player, {reward->presentType, reward->objectId, reward->num, "ランキング報酬"}, *response.rewardItemList);
  }
  // This flag is what makes a second request end in the error answer above.
  standing->isReceived = true;
  standing->updatedTime = player.Now();
  return response;
}
LUMO_ENDPOINT(Endpoints::ReceiveRankingReward, ReceiveRankingReward);

}  // namespace
}  // namespace Lumo::Server::WorldBosses
