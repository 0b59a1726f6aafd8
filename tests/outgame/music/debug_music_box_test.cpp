/*
 * Checks, in a running game, that the debug music box's reset clears the saved memory filters but
 * leaves the sort type alone.
 */
#include <gmock/gmock.h>

#include "core/save/player_mng.h"
#include "outgame/music/debug/debug_music_box_controller.h"
#include "tests/support/running_game.h"

namespace Lumo {
namespace {

using DebugMusicBox = RunningGame;

TEST_F(DebugMusicBox, EnteringClearsTheMemoryFiltersAndKeepsTheSort) {
  ASSERT_TRUE(WaitForTitle());
  auto& stored = PlayerMng::Instance()->MusicSortOptionLsd;
  stored.Value->sortType = 2;
  stored.Value->isShowUnKnown = true;
  stored.Value->SetCharIsOn(3, true);
  stored.Save();
  DebugMusicBoxController::resetMusicFilter();
  // Loading again replaces the values in memory, so the checks see what the reset has saved.
  stored.Load();
  EXPECT_EQ(stored.Value->sortType, 2);
  EXPECT_FALSE(stored.Value->isShowUnKnown);
  EXPECT_TRUE(stored.Value->filterCharList.empty());
}

}  // namespace
}  // namespace Lumo
