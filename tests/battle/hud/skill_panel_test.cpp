// A player's skill counts its own cool-down, with or without the panel that shows it.
#include <gmock/gmock.h>

#include "battle/data/game_speed_container.h"
#include "battle/data/skill_data.h"
#include "battle/hud/skill_panel_controller.h"
#include "battle/skill/player_skill_group_controller.h"
#include "battle/skill/skill_turn_state.h"
#include "engine/ui/ui_text.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

class SkillPanel : public testing::Test {
 protected:
  void SetUp() override {
    Instantiate(ui::Stack({ui::View<GameSpeedContainer>(), ui::View<BattleUIEntity>()}));
    group = Instantiate<PlayerSkillGroupController>(ui::Stack().With<PlayerSkillGroupController>());
    group->turn = MakeShared<const SkillTurnState>(SkillTurnState{.isCooling = true});
  }
  void TearDown() override { Host::Shutdown(); }

  // A skill of two seconds' cool-down, just used.
  void Use(PlayerSkillController& skill) const {
    skill.skillGroupController = group;
    skill.skillData = MakeShared<SkillData>(SkillData{.coolTime = 2});
    skill.PanelInit(false);
    skill.SkillUsed();
  }

  Ref<PlayerSkillGroupController> group;
};

TEST_F(SkillPanel, ASkillWithoutAPanelCoolsDownInItsCoolTime) {
  const auto skill = Instantiate<PlayerSkillController>(ui::Stack().With<PlayerSkillController>());
  Use(*skill);
  RunSeconds(1.9f);
  EXPECT_TRUE(skill->isCooling);
  RunSeconds(0.2f);
  EXPECT_FALSE(skill->isCooling);
  EXPECT_TRUE(skill->isReady);
}

// The seconds left round up, and a frame shows those that it starts with, before its own time counts.
TEST_F(SkillPanel, APanelShowsTheSecondsLeftAsEachFrameStartsAndClearsThemOnceTheSkillIsCharged) {
  const auto panel = Instantiate<SkillPanelController>(ui::View<SkillPanelController>());
  const auto skill = panel->GetComponent<PlayerSkillController>();
  panel->Hear(skill, nullptr);
  Use(*skill);
  RunFrames(1);
  EXPECT_EQ(panel->textCoolTime->Text(), "3");
  RunFrames(1);
  EXPECT_EQ(panel->textCoolTime->Text(), "2");
  RunSeconds(2.1f);
  EXPECT_FALSE(skill->isCooling);
  EXPECT_EQ(panel->textCoolTime->Text(), "");
}

}  // namespace
}  // namespace Lumo
