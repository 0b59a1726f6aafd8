// The damage figures and labels of units that stand side by side, kept apart in their row with a space between, and
// figures and labels kept off the HUD's panels.
#include <gtest/gtest.h>

#include "battle/hud/figure_spacing.h"

namespace Lumo {
namespace {

// Boxes 50 high keep a space of 15 from one another.
TEST(FigureSpacing, AFigureStepsToTheNearestPlaceInItsRowThatLeavesASpaceFromTheOthers) {
  const Rect blow = {0, 0, 100, 50};
  struct Case {
    const char* what;
    Rect box;
    std::vector<Rect> others;
    std::optional<float> aside;
  };
  const Case cases[] = {
      {"alone", {20, 0, 100, 50}, {}, 0},
      {"a space from its neighbour", {115, 0, 100, 50}, {blow}, 0},
      {"too near its neighbour to be read apart", {108, 0, 100, 50}, {blow}, 7},
      {"in another row", {20, 60, 100, 50}, {blow}, 0},
      {"over the right half of one", {60, 0, 100, 50}, {blow}, 55},
      {"over the left half of one", {-60, 0, 100, 50}, {blow}, -55},
      {"on the same point, to the right", {0, 0, 100, 50}, {blow}, 115},
      // Stepping off the first onto the second is no place: it goes past the nearer free side.
      {"between two", {60, 0, 100, 50}, {blow, {150, 0, 100, 50}}, -175},
      // The screen's sides bound the row: the nearer side may lie beyond one.
      {"at the screen's left side", {-370, 0, 100, 50}, {{-350, 0, 100, 50}}, 135},
      {"at the screen's right side", {700, 0, 100, 50}, {{680, 0, 100, 50}}, -135},
      // A place past the side is read not at all.
      {"in a row the others fill", {20, 0, 100, 50}, {{-500, 0, 1400, 50}}, std::nullopt},
      {"whose unit stands past the side", {-450, 0, 100, 50}, {{-500, 0, 100, 50}}, 65},
      // Over a unit that the camera leaves out of the screen, it steps towards the screen, and no further than the
      // space beside the other, rather than across the screen to its far side.
      {"past the side, beside another", {-600, 0, 100, 50}, {{-600, 0, 100, 50}, {300, 0, 100, 50}}, 115},
  };
  const Rect screen = {-400, -300, 1200, 600};
  for (const Case& c : cases) EXPECT_EQ(FigureSpacing::Aside(c.box, c.others, screen), c.aside) << c.what;
}

// Units that crowd at the screen's edge as the camera zooms on them leave their figures no place in the row, and so
// do the HUD's panels and buttons across the screen.
TEST(FigureSpacing, AFigureWithNoRoomInItsRowGoesJustAboveOrBelowAnotherFigureOrPart) {
  const Rect screen = {-400, -300, 1200, 600};
  const Rect blow = {-400, 0, 300, 50}, high = {-400, 250, 300, 50};
  const Rect restOfRow = {-96, 0, 900, 50}, restOfTopRow = {-96, 250, 900, 50};
  EXPECT_EQ(FigureSpacing::Clear(blow, {restOfRow}, {blow}, screen), (Vec2{0, 54}));
  EXPECT_EQ(FigureSpacing::Clear(high, {restOfTopRow}, {high}, screen), (Vec2{0, -54})) << "not past the screen's top";
  EXPECT_EQ(FigureSpacing::Clear(blow, {restOfRow}, {}, screen), (Vec2{})) << "clear of the HUD";
  EXPECT_EQ(FigureSpacing::Clear(blow, {restOfRow, {-400, 0, 300, 50}}, {}, screen), (Vec2{0, 54}))
      << "above the parts that fill its row";
  EXPECT_EQ(FigureSpacing::Clear({-300, 0, 300, 50}, {}, {blow}, screen), (Vec2{215, 0})) << "its row first";
  EXPECT_EQ(FigureSpacing::Clear({-300, 0, 300, 50}, {}, {{-400, 0, 130, 50}}, screen), (Vec2{45, 0})) << "aside";
  EXPECT_EQ(FigureSpacing::Clear(blow, {screen}, {}, screen), std::nullopt) << "where the HUD leaves no place";
}

// The canvas's heights grow upwards: a member's HP stands low, an enemy's plate high.
TEST(FigureSpacing, AFigureRisesAboveThePanelBelowItAndDropsBelowThePanelAboveIt) {
  const Rect hp = {0, 0, 300, 60}, plate = {0, 400, 300, 60};
  struct Case {
    const char* what;
    Rect box;
    FigureSpacing::Way way;
    float upright;
  };
  using enum FigureSpacing::Way;
  const Case cases[] = {
      {"clear of both", {0, 100, 100, 50}, Nearer, 0},
      {"touching the HP's top", {0, 60, 100, 50}, Nearer, 0},
      {"over the HP's top", {0, 40, 100, 50}, Nearer, 20},
      {"over the plate's bottom", {0, 380, 100, 50}, Nearer, -30},
      // A label only drops, and drops on below the HP, where no move clears it.
      {"a label over the HP's top", {0, 40, 100, 50}, Down, -90},
      // A figure whose nearer way would take it off the screen goes the other.
      {"over the plate's bottom, made to rise", {0, 380, 100, 50}, Up, 80},
      // Where it covers both, it goes below the one above, and the next move takes it on.
      {"over both", {0, 30, 100, 400}, Nearer, -30},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(FigureSpacing::Upright(c.box, {hp, plate}, c.way), c.upright) << c.what;
}

}  // namespace
}  // namespace Lumo
