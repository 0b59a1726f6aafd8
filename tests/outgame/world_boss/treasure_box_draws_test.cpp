// The treasure door's weighted draws follow their weights to the unit: every value of the range is drawn.
#include <gtest/gtest.h>

#include "base/random.h"
#include "outgame/world_boss/treasure_box_movie_view.h"

namespace Lumo {
namespace {

using Pattern = TettsuiMovieInitialParameters::ChancePatternType;
using Weights = TreasureBoxMovieView::Weights<Pattern>;

TEST(TreasureBoxDraws, EachValueOfTheWeightsPicksItsKeyOnce) {
  const Weights weights = {{Pattern::None, 3}, {Pattern::Sign, 1}};
  std::vector<Pattern> picked;
  for (int draw = 0; draw < 4; ++draw) picked.push_back(TreasureBoxMovieView::chooseOneInRangeAtRandom(weights, draw));
  EXPECT_EQ(picked, (std::vector{Pattern::None, Pattern::None, Pattern::None, Pattern::Sign}));
}

TEST(TreasureBoxDraws, ADrawOverAFixedSeedSplitsAsItsWeights) {
  struct Case {
    Weights weights;
    double expectedShare;  // of the second key
  };
  const Case cases[] = {
      {{{Pattern::None, 75}, {Pattern::Sign, 25}}, 0.25},   // the sign, and the gold door's gold arrow
      {{{Pattern::None, 50}, {Pattern::Chance, 50}}, 0.5},  // the silver door's gold finish
      {{{Pattern::None, 1}, {Pattern::Sign, 1}}, 0.5},
  };
  constexpr int kDraws = 200000;
  for (const Case& each : cases) {
    Random::Host() = Random(20261230);
    int second = 0;
    for (int draw = 0; draw < kDraws; ++draw)
      second += TreasureBoxMovieView::DrawAtRandom(each.weights) == each.weights.back().first ? 1 : 0;
    // Leaving out the last value would give 24.2 % and 49.5 %; the spread of this many draws is near 0.1 %.
    EXPECT_NEAR(static_cast<double>(second) / kDraws, each.expectedShare, 0.003) << each.expectedShare;
  }
}

}  // namespace
}  // namespace Lumo
