#include <gmock/gmock.h>

#include "api/records/pvp_records.h"
#include "base/date_time.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "tests/support/server_account.h"

// The server's rules for the regular arena: terms on the clock, the reward of a finished term once, and matching.

namespace Lumo::Server {
namespace {

// In Japan time: the second term runs from June 1st until the 14th at 21:00, then its ranking is counted until
// midnight.
void SetClock(int day, int hour) {
  WallClock::Set(DateTime(2026, 6, day, 0, 0, 0, DateTimeKind::Utc).AddHours(hour - 9));
}

struct ArenaClock {
  ~ArenaClock() { WallClock::Set(std::nullopt); }
};

PvpUserDataRes Standing(Player& player, int pvpDataId = 0) {
  return AskAt<PvpUserDataRes>(player, Endpoints::PvpUserData.path, PvpDataReq{.pvpDataId = pvpDataId});
}

bool IsOpen(Player& player) { return AskAt<PvpIsOpenRes>(player, Endpoints::PvpIsOpen.path, PvpIsOpenReq{}).isPvpOpen; }

TEST(ArenaServerRules, ATermClosesForItsCountingHoursAndTheNextOneOffersItsRewardOnce) {
  const ArenaClock clock;
  Account account(AccountKind::Veteran);
  SetClock(10, 12);
  account.Play([](Player& player) {
    EXPECT_EQ(Standing(player).PvpData->pvpDataId, 2);
    EXPECT_TRUE(IsOpen(player));
    EXPECT_EQ(Standing(player).PvpUserData->rewardPvpDataId, 0);
    EXPECT_THROW(AskAt<PvpRewardRes>(player, Endpoints::PvpReward.path, PvpDataReq{.pvpDataId = 1}), Refusal);
  });
  SetClock(14, 22);
  account.Play([](Player& player) {
    EXPECT_EQ(Standing(player).PvpData->pvpDataId, 2);
    EXPECT_FALSE(IsOpen(player));
    EXPECT_THROW(AskAt<PvpMatchingRes>(player, Endpoints::PvpMatching.path, PvpDataReq{.pvpDataId = 2}), Refusal);
  });
  SetClock(15, 1);
  account.Play([](Player& player) {
    const auto standing = Standing(player);
    EXPECT_EQ(standing.PvpData->pvpDataId, 3);
    EXPECT_EQ(standing.PvpUserData->rewardPvpDataId, 2);
    EXPECT_EQ(Standing(player, 2).PvpUserData->rank, "J3");
    const int medals = CountItem(player, 1002);
    const auto reward = AskAt<PvpRewardRes>(player, Endpoints::PvpReward.path, PvpDataReq{.pvpDataId = 2});
    EXPECT_EQ(reward.PvpUserSeasonData->afterRank, "J3");
    EXPECT_EQ(CountItem(player, 1002), medals + 20);  // the lowest rank's medals
    EXPECT_FALSE(reward.PvpRankingRewardMstList.empty());
    EXPECT_THROW(AskAt<PvpRewardRes>(player, Endpoints::PvpReward.path, PvpDataReq{.pvpDataId = 2}), Refusal);
    EXPECT_EQ(Standing(player).PvpUserData->rewardPvpDataId, 0);
  });
}

TEST(ArenaServerRules, ARematchNeedsTheOpenMatchAndCostsTheStreak) {
  const ArenaClock clock;
  Account account;
  SetClock(10, 12);
  account.Play([](Player& player) {
    const auto match = [&](int64_t replaced) {
      const auto& endpoint = replaced == 0 ? Endpoints::PvpMatching : Endpoints::PvpReMatching;
      return AskAt<PvpMatchingRes>(player, endpoint.path, PvpDataReq{.pvpDataId = 2, .pvpBattleDataId = replaced});
    };
    const auto first = match(0);
    EXPECT_GT(first.PvpBattleData->pvpBattleDataId, int64_t{INT32_MAX});
    EXPECT_EQ(first.OpponentUser->DeckCardDataList.size(), 10u);  // five slots, each with a support card
    Standing(player).PvpUserData->consecutiveVictories = 2;
    EXPECT_THROW(match(first.PvpBattleData->pvpBattleDataId + 1), Refusal);
    const auto second = match(first.PvpBattleData->pvpBattleDataId);
    EXPECT_NE(second.OpponentUser->UserData->userId, first.OpponentUser->UserData->userId);
    EXPECT_EQ(Standing(player).PvpUserData->consecutiveVictories, 0);
    EXPECT_THROW(match(first.PvpBattleData->pvpBattleDataId), Refusal);  // replaced already
  });
}

}  // namespace
}  // namespace Lumo::Server
