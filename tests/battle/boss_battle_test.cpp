// What the raid and world-boss battles share: the score that never passes its largest value, and the boss panel of
// a last wave too short to hold the boss.
#include <gmock/gmock.h>

#include <limits>

#include "battle/data/stage_data.h"
#include "battle/hud/boss_status_panel_controller.h"
#include "battle/mode/boss_battle_common.h"
#include "engine/ui/node.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

// Needs no battle, so it does without BattleField and shuts the host down itself after each test.
class BossBattle : public testing::Test {
 protected:
  void TearDown() override { Host::Shutdown(); }
};

// The sum must stop at the largest int, as signed overflow is undefined: one below it plus 1 just
// fits, plus 2 is held at the same value.
TEST_F(BossBattle, TheScoreAddsUpAndStopsAtItsLargestValue) {
  constexpr int kMax = std::numeric_limits<int>::max();
  struct Case {
    int total, added, sum;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{1200, 345, 1545}, Case{kMax - 1, 1, kMax}, Case{kMax - 1, 2, kMax},
                        Case{kMax, kMax, kMax}}) {
    EXPECT_EQ(AddScore(c.total, c.added), c.sum) << c.total << " + " << c.added;
  }
}

TEST_F(BossBattle, ALastWaveWithoutAFourthEnemyLeavesTheBossPanelAsItIs) {
  const auto panel = Instantiate<AdventBossStatusPanelController>(ui::View<AdventBossStatusPanelController>());
  const auto wave = [](int enemies) {
    const auto data = MakeShared<AdventWaveData>();
    for (int position = 1; position <= enemies; ++position) {
      data->enemyUnits.push_back(MakeShared<EnemyUnitData>());
      data->enemyUnits.back()->position = position;
    }
    return data;
  };
  // The last wave alone decides: none at all, an empty one, or one with three enemies, each after
  // a wave of four where there is one. All three go through the same panel, which must stay
  // inactive and without boss data, so an earlier wave's fourth enemy must not be picked up.
  for (const SharedList<AdventWaveData>& waves :
       {SharedList<AdventWaveData>{}, SharedList<AdventWaveData>{wave(4), wave(0)},
        SharedList<AdventWaveData>{wave(4), wave(3)}}) {
    panel->Init(waves);
    EXPECT_FALSE(panel->BossUnitData()) << waves.size() << " waves";
    EXPECT_FALSE(panel->Object()->IsActiveSelf()) << waves.size() << " waves";
  }
}

}  // namespace
}  // namespace Lumo
