// What the world-boss result works out from the masters: the rewards of the score's rank.
#include "data/master/records/world_boss.h"
#include "data/master/world_boss_repositories.h"
#include "outgame/world_boss/world_boss_result_controller.h"
#include "tests/support/player_data.h"

namespace Lumo {
namespace {

using WorldBossResult = PlayerDataTest;

// Each rank gives as many hammers as its id, so the amount names the rank.
std::vector<int> RewardedRanks(int worldBossMstId, int score) {
  std::vector<int> ranks;
  for (const auto& reward : WorldBossResultController::GetScoreRewardList(worldBossMstId, score))
    ranks.push_back(reward.iNum);
  return ranks;
}

// Boss 1 lists its ranks from the highest score down and boss 3 from the lowest up, so the two
// show that table order decides and not the best rank reached.
TEST_F(WorldBossResult, TheScoreEarnsTheRewardsOfTheFirstRankInTableOrderThatItReaches) {
  Store<WorldBossScoreRankMstModelRepository>({{.worldBossScoreRankMstId = 1, .worldBossMstId = 1, .score = 3000},
                                               {.worldBossScoreRankMstId = 2, .worldBossMstId = 1, .score = 1000},
                                               {.worldBossScoreRankMstId = 3, .worldBossMstId = 2, .score = 0},
                                               {.worldBossScoreRankMstId = 4, .worldBossMstId = 3, .score = 1000},
                                               {.worldBossScoreRankMstId = 5, .worldBossMstId = 3, .score = 3000}});
  for (int rank = 1; rank <= 5; ++rank) {
    // Each call adds its row to those stored before; the cases below need the rewards of several
    // ranks at once.
    Store<WorldBossScoreRankRewardMstModelRepository>({{.worldBossScoreRankRewardMstId = rank,
                                                        .worldBossScoreRankMstId = rank,
                                                        .presentType = "item",
                                                        .objectId = 802,
                                                        .num = rank}});
  }
  struct Case {
    int boss, score;
    std::vector<int> ranks;
  };
  // For boss 1 a score of 3000 meets the first border exactly, and 2999 falls through to rank 2.
  // For boss 3 a score of 5000 reaches both ranks but earns only rank 4, which stands first. A
  // score of 0 earns nothing even where the border is 0, as for boss 2, while 1 does. Boss 9 has
  // no ranks, so its list is empty.
  for (const Case& c :
       {Case{1, 5000, {1}}, Case{1, 3000, {1}}, Case{1, 2999, {2}}, Case{1, 1000, {2}}, Case{1, 999, {}},
        Case{1, 0, {}}, Case{2, 0, {}}, Case{2, 1, {3}}, Case{3, 5000, {4}}, Case{9, 5000, {}}}) {
    EXPECT_EQ(RewardedRanks(c.boss, c.score), c.ranks) << "boss " << c.boss << ", score " << c.score;
  }
}

}  // namespace
}  // namespace Lumo
