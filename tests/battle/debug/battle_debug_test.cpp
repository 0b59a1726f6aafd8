/*
 * Tests the debugging aids on a real battle field: the option table with its damage counters, the
 * speed gauges and the button that hands out ailments. The manager is added to the battle object,
 * while the other two are pages created on their own and given units or the battle through Init.
 * The ailment page keeps its pressed buttons in a static list, which therefore lasts from one page
 * to the next.
 */
#include <gmock/gmock.h>

#include "battle/debug/battle_debug_manager.h"
#include "battle/debug/debug_unit_state_tools.h"
#include "battle/debug/speed_chaecker.h"
#include "battle/unit/general_unit_controller.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "tests/battle/battle_field.h"

namespace Lumo {
namespace {

using testing::ElementsAre;

class BattleDebugTools : public BattleField {
 protected:
  // Adds a component with each call, so a test calls it once and keeps the reference.
  BattleDebugManager& Manager() { return *battle->Object()->AddComponent<BattleDebugManager>(); }
};

// The order of the keys is checked as well as their presence. An option that is off still answers
// with its starting choice, such as a rate of 100, while one without choices and an unknown key
// both answer 0.
TEST_F(BattleDebugTools, ListsItsTwentyOptionsInTableOrderWithTheirStartValues) {
  BattleDebugManager& manager = Manager();
  std::vector<std::string> keys;
  for (const auto& [key, option] : manager.DebugOptionDic()) keys.push_back(key);
  EXPECT_THAT(keys, ElementsAre("DISPLAY_SKILL_DATA", "DISPLAY_ADD_UNIT_STATE", "ALLY_DAMAGE_PAINLESS",
                                "ENEMY_DAMAGE_PAINLESS", "ALL_SKILL_PERMANENT", "STOP_ALLY_SKILL", "STOP_ENEMY_SKILL",
                                "STOP_ENEMY_COOLTIME", "ALL_CRITICAL", "ALL_DAMAGE_ZERO", "ALLY_DAMAGED_RATE",
                                "ENEMY_DAMAGED_RATE", "ALLY_ATTACK_SELECT", "ENEMY_ATTACK_SELECT",
                                "DISPLAY_DAMAGE_TAKEN", "DISPLAY_DAMAGE_ADDED", "ALLY_ANOTHER_DAMAGED_RATE",
                                "ENEMY_ANOTHER_DAMAGED_RATE", "REPLACE_ADVENT_SCORE", "EX_ATTACK_UNLIMITED"));
  EXPECT_FALSE(manager.IsOptionValid("DISPLAY_SKILL_DATA"));
  EXPECT_EQ(manager.GetOptionChoiceValue("ALLY_DAMAGED_RATE"), 100);
  EXPECT_EQ(manager.GetOptionChoiceValue("ALL_DAMAGE_ZERO"), 0);
  EXPECT_EQ(manager.GetOptionChoiceValue("NO_SUCH_OPTION"), 0);
  EXPECT_EQ(manager.GetOptionInputValue("REPLACE_ADVENT_SCORE"), 0);
  EXPECT_EQ(manager.DebugOptionDic().at("ALLY_DAMAGED_RATE").Choices()->size(), 11u);
  EXPECT_EQ(manager.DebugOptionDic().at("ALLY_ANOTHER_DAMAGED_RATE").Choices()->size(), 10u);

  // A reference into the manager's own table: changes made through it must show in the getters at
  // once. Index 10 is the last of the eleven choices and stands for a rate of 1.
  auto& option = manager.DebugOptionDic().at("ENEMY_DAMAGED_RATE");
  option.IsOn = true;
  option.ChoiceIndex = 10;
  EXPECT_TRUE(manager.IsOptionValid("ENEMY_DAMAGED_RATE"));
  EXPECT_EQ(manager.GetOptionChoiceValue("ENEMY_DAMAGED_RATE"), 1);
}

// Both units are the first of their side and share position 1, so the position alone cannot serve
// as the key. Asking for a unit that was never counted, or after a reset, still yields a record,
// with a count of 0.
TEST_F(BattleDebugTools, KeepsOneCounterRecordPerSideAndSlot) {
  BattleDebugManager& manager = Manager();
  const UnitRef ally = Ally(), enemy = Enemy();
  manager.IncrementTargetCount(*ally);
  manager.IncrementTargetCount(*ally);
  EXPECT_EQ(manager.GetDebugDamageTakenData(*ally)->TargetCount, 2);
  EXPECT_EQ(manager.GetDebugDamageTakenData(*enemy)->TargetCount, 0);  // the same position, the other side
  manager.resetDamageTaken();
  EXPECT_EQ(manager.GetDebugDamageTakenData(*ally)->TargetCount, 0);
  EXPECT_EQ(BattleDebugManager::GetRichName(*enemy), "<color=Magenta>[Enemy-1]</color>");
}

// Rows come in the order given to Init, allies before enemies. The gauge ends at 200: 50 shows as
// 0.25, 150 as 0.75, and 500 is held at 1. Rows looked up by name would show the same value for
// both twins.
TEST_F(BattleDebugTools, SpeedRowsFollowTheirOwnUnitsEvenWhenTwoShareAName) {
  const UnitRef first = Ally({.name = "Twin"}), second = Ally({.name = "Twin"}), enemy = Enemy({.name = "Foe"});
  const auto view = Instantiate<SpeedChaecker>(ui::View<SpeedChaecker>());
  view->Init({first, second}, {enemy});
  first->CurrentSpeed = 50;
  second->CurrentSpeed = 150;
  enemy->CurrentSpeed = 500;  // beyond the top of the gauge
  view->setData();
  const auto rows = view->Object()->Find("SpeedDebug")->Children();
  // Stops the test here if rows are missing, because the checks below index into the list.
  ASSERT_EQ(rows.size(), 3u);
  const auto bar = [&](size_t row) { return rows[row]->Find("Slider")->GetComponent<UiSlider>()->Value(); };
  EXPECT_FLOAT_EQ(bar(0), 0.25f);
  EXPECT_FLOAT_EQ(bar(1), 0.75f);
  EXPECT_FLOAT_EQ(bar(2), 1);
  // A second Init must replace the rows; appending would leave four.
  view->Init({first}, {});
  EXPECT_EQ(view->Object()->Find("SpeedDebug")->Children().size(), 1u);
}

// The button is a toggle. The first press offers poison to all units and notes index 0, the second
// takes it off again. The ally with INVALID_POISON must stay free of it, which shows that the tool
// asks the condition and does not write into its list.
TEST_F(BattleDebugTools, TheAilmentButtonGoesThroughTheConditionsOwnRules) {
  const UnitRef guarded = Ally(), open = Ally(), enemy = Enemy();
  ASSERT_TRUE(Give(guarded, {.key = "INVALID_POISON", .turns = 0}));
  const auto tool = Instantiate<DebugAddStateAllItemController>(ui::View<DebugAddStateAllItemController>());
  tool->Init(*battle);
  // The list is static and may hold presses from earlier use, which would turn the first press
  // into a removal.
  DebugAbnormalityButtonItem::abnormalityEnabledList.clear();
  tool->debugAbnormalityButtonItem->OnClickAbnormalityButton(0);
  // A state is created just to learn its class, which the conditions are then searched by.
  const StateClass& poison = DebugAddStateAllItemController::getUnitState(nullptr, "POISON")->Class();
  EXPECT_TRUE(guarded->condition.GetUnitStateList(poison).empty());
  EXPECT_EQ(open->condition.GetUnitStateList(poison).size(), 1u);
  EXPECT_EQ(enemy->condition.stateList.size(), 1u);
  EXPECT_THAT(DebugAbnormalityButtonItem::abnormalityEnabledList, ElementsAre(0));
  tool->debugAbnormalityButtonItem->OnClickAbnormalityButton(0);
  EXPECT_TRUE(open->condition.stateList.empty());
  EXPECT_TRUE(DebugAbnormalityButtonItem::abnormalityEnabledList.empty());

  // The choice outlives the page: a new page shows the button lit, and its first press takes the ailment off.
  tool->debugAbnormalityButtonItem->OnClickAbnormalityButton(0);
  // Destroys the page but neither the static list nor the units' poison, so the new page has to
  // work out its state from what remains.
  tool->Object()->DestroyNow();
  const auto later = Instantiate<DebugAddStateAllItemController>(ui::View<DebugAddStateAllItemController>());
  later->Init(*battle);
  const auto lit = later->debugAbnormalityButtonItem->abnormalityButtonList.at(0)->color;
  EXPECT_EQ(std::tuple(lit.r, lit.g, lit.b), std::tuple(1.0f, 200 / 255.0f, 0.0f));
  // Removes poison that the destroyed page gave. A page that trusted only its own presses would
  // add a second dose here.
  later->debugAbnormalityButtonItem->OnClickAbnormalityButton(0);
  EXPECT_TRUE(open->condition.GetUnitStateList(poison).empty());
  EXPECT_TRUE(DebugAbnormalityButtonItem::abnormalityEnabledList.empty());
}

}  // namespace
}  // namespace Lumo
