// The damage figures of units that stand side by side, kept apart in their row.
#include <gtest/gtest.h>

#include "battle/hud/figure_spacing.h"

namespace Lumo {
namespace {

TEST(FigureSpacing, AFigureStepsToTheNearestPlaceInItsRowThatTheOthersLeaveFree) {
  const Rect blow = {0, 0, 100, 50};
  struct Case {
    const char* what;
    Rect box;
    std::vector<Rect> others;
    float aside;
  };
  const Case cases[] = {
      {"alone", {20, 0, 100, 50}, {}, 0},
      {"clear of its neighbour", {104, 0, 100, 50}, {blow}, 0},
      {"in another row", {20, 60, 100, 50}, {blow}, 0},
      {"over the right half of one", {60, 0, 100, 50}, {blow}, 44},
      {"over the left half of one", {-60, 0, 100, 50}, {blow}, -44},
      {"on the same point, to the right", {0, 0, 100, 50}, {blow}, 104},
      // Stepping off the first onto the second is no place: it goes past the nearer free side.
      {"between two", {60, 0, 100, 50}, {blow, {150, 0, 100, 50}}, -164},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FigureSpacing::Aside(c.box, c.others), c.aside) << c.what;
}

}  // namespace
}  // namespace Lumo
