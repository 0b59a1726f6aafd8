// The bar that a raid scene stretches by a share of its first width.
#include <gmock/gmock.h>

#include "battle/hud/boss_status_panel_controller.h"
#include "engine/ui/node.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

class BossHpBar : public testing::Test {
 protected:
  void TearDown() override { Host::Shutdown(); }
};

TEST_F(BossHpBar, StretchesByTheShareOfItsFirstWidthAndHidesWithoutHp) {
  const auto bar = Instantiate<RaidBossHpBar>(ui::Stack().Size(200, 20).With<RaidBossHpBar>());
  struct Case {
    float ratio, width, stored;
    bool isShown;
  };
  // One bar goes through the cases in turn: 300 after 100 shows that 1.5 is a share of the first
  // 200, since a share of the current width would give 150. Zero and negative ratios are stored as
  // 0.0001, which leaves a width of 200 * 0.0001 = 0.02 on a hidden bar.
  for (const Case& c : {Case{0.5f, 100, 0.5f, true}, Case{1.5f, 300, 1.5f, true}, Case{0, 0.02f, 0.0001f, false},
                        Case{-1, 0.02f, 0.0001f, false}}) {
    bar->SetLengthRatio(c.ratio);
    EXPECT_NEAR(bar->Object()->Size().x, c.width, 0.001f) << c.ratio;
    EXPECT_FLOAT_EQ(bar->Object()->Size().y, 20) << c.ratio;
    EXPECT_FLOAT_EQ(bar->LengthRatio(), c.stored) << c.ratio;
    EXPECT_EQ(bar->Object()->IsActiveSelf(), c.isShown) << c.ratio;
  }
}

}  // namespace
}  // namespace Lumo
