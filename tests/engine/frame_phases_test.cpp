/*
 * Checks how a frame's time is divided among its phases and how the division is put into words.
 * BeginFrame starts the count, a Scope claims the time until it ends, and EndFrame returns the
 * tally; time outside any scope goes to the scripts.
 */
#include "engine/render/frame_phases.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>

namespace Lumo {
namespace {

using FramePhases::Phase;

// Spends that much of this thread's processor time.
void Spend(double milliseconds) {
  const std::clock_t start = std::clock();
  while (1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC < milliseconds) {
  }
}

double At(const FramePhases::Tally& tally, Phase phase) { return tally.at(static_cast<size_t>(phase)); }

TEST(FramePhases, EachPhaseGetsTheTimeSpentInItAndAPhaseWithinAnotherTakesItsOwnBack) {
  FramePhases::SetMeasuring(true);
  FramePhases::BeginFrame();
  Spend(2);
  {
    const FramePhases::Scope drawing(Phase::Draw);
    Spend(2);
    // Opened while the draw's scope still stands, so the four milliseconds that follow belong to
    // the upload, and the draw keeps only its own two.
    const FramePhases::Scope uploading(Phase::Upload);
    Spend(4);
  }
  const FramePhases::Tally tally = FramePhases::EndFrame();
  EXPECT_GE(At(tally, Phase::Scripts), 2);
  EXPECT_GE(At(tally, Phase::Draw), 2);
  EXPECT_LT(At(tally, Phase::Draw), 4) << "the upload within the draw is not the draw's";
  EXPECT_GE(At(tally, Phase::Upload), 4);
  EXPECT_EQ(At(tally, Phase::Layout), 0);

  FramePhases::SetMeasuring(false);
  FramePhases::BeginFrame();
  {
    const FramePhases::Scope drawing(Phase::Draw);
    Spend(1);
  }
  EXPECT_EQ(At(FramePhases::EndFrame(), Phase::Draw), 0) << "unmeasured, the time stays with scripts";
}

TEST(FramePhases, DescribesThePhasesThatTookTimeTheLongestFirst) {
  // The place in the tally names the phase: 0.5 is the scripts' and 12.345 the upload's. Phases at
  // zero are left out, and an empty tally gives an empty text.
  EXPECT_EQ(FramePhases::Describe({0.5, 0, 0, 12.345, 3}), "upload 12.35, draw 3.00, scripts 0.50");
  EXPECT_EQ(FramePhases::Describe({}), "");
}

}  // namespace
}  // namespace Lumo
