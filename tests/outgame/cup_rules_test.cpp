/*
 * Checks the rounding of the arena win rate and the step size of a result.
 */
#include <gtest/gtest.h>

#include "outgame/arena/limited_arena_result_controller.h"
#include "outgame/arena/pvp_user_views.h"

namespace Lumo {
namespace {

TEST(CupRules, AWinRateRoundsItsHalvesToEven) {
  // One win in eight is 12.5 and becomes 12, five in eight are 62.5 and become 62; no games give
  // 0.
  const std::vector<std::tuple<int, int, int>> cases = {{0, 0, 0}, {1, 7, 12}, {3, 1, 75}, {1, 2, 33}, {5, 3, 62}};
  for (const auto& [win, lose, rate] : cases)
    EXPECT_EQ(PvpViewDataLogic::WinRate(win, lose), rate) << win << "/" << lose;
}

TEST(CupRules, TheLimitedArenaResultCountsLargeGainsInLargerSteps) {
  EXPECT_EQ(LimitedArenaResultView::StepOf(-10), 6);
  EXPECT_EQ(LimitedArenaResultView::StepOf(500), 6);
  EXPECT_EQ(LimitedArenaResultView::StepOf(501), 20);
}

}  // namespace
}  // namespace Lumo
