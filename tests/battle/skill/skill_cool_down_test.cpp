// A skill's cool-down runs by what the skills' turns share: not before the battle's first decision, and slowly while an
// attack is under way.
#include <gtest/gtest.h>

#include "battle/data/game_speed_container.h"
#include "battle/data/skill_data.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/skill/skill_turn_state.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

class SkillCoolDown : public testing::Test {
 protected:
  void SetUp() override {
    Instantiate(ui::View<GameSpeedContainer>());
    group = Instantiate<SkillEnemyGroupController>(ui::Stack().With<SkillEnemyGroupController>());
    group->turn = turn;
    slot = Instantiate<SkillHasnoPanelController>(ui::Stack().With<SkillHasnoPanelController>());
    slot->Init(group);
  }
  void TearDown() override { Host::Shutdown(); }

  const Shared<SkillTurnState> turn = MakeShared<SkillTurnState>();
  Ref<SkillEnemyGroupController> group;
  Ref<SkillHasnoPanelController> slot;
};

TEST_F(SkillCoolDown, WaitsForTheBattlesFirstDecisionAndChargesAtATenthWhileAnAttackIsUnderWay) {
  slot->skillData = MakeShared<SkillData>(SkillData{.coolTime = 2});
  slot->ContainerInit();
  slot->ChangeNormal();  // its skill has just been used
  RunSeconds(3);
  EXPECT_TRUE(slot->isCooling);
  turn->isCooling = true;
  turn->isSkillAnimationNow = true;
  RunSeconds(10);
  EXPECT_TRUE(slot->isCooling);
  EXPECT_NEAR(slot->coolPassTime, 1, 0.05f);
  turn->isSkillAnimationNow = false;
  RunSeconds(1.1f);
  EXPECT_FALSE(slot->isCooling);
}

}  // namespace
}  // namespace Lumo
