/*
 * Pins down the damage rules and the choice of targets with exact numbers. The first test asks the
 * calculator for a normal attack, the second sends skills through the whole effect path and reads
 * the lost HP, and the third counts how often a target is picked. The tables start each case on a
 * cleared field, so states from one row cannot reach the next.
 */
#include "battle/effect/battle_damage_calculator.h"
#include "battle/effect/target_select_system.h"
#include "tests/battle/battle_field.h"

namespace Lumo {
namespace {

using enum UnitAttribute;
using Damage = BattleField;

TEST_F(Damage, FollowsDefenceAndAttributes) {
  // An attack of 1000 does 1200 undefended, and a defence of 100 halves that to 600. A defence of
  // -50 counts as none. A strong match-up doubles the 600 to 1200 and a weak one halves it to 300;
  // Warrior is strong against None, but not weak the other way round.
  const struct {
    UnitAttribute attacker, defender;
    int defence, expected;
  } cases[] = {{None, None, 0, 1200},     {None, None, 100, 600},
               {None, None, -50, 1200},   {Fire, Wind, 100, 1200},
               {Fire, Water, 100, 300},   {Dark, Light, 100, 1200},
               {Light, Dark, 100, 1200},  {Warrior, None, 100, 1200},
               {None, Warrior, 100, 600}, {ZuvUvOvoro, DuvUvIvada, 100, 300}};
  for (const auto& [attacker, defender, defence, expected] : cases) {
    ClearField();
    const UnitRef ally = Ally({.attack = 1000, .attribute = attacker});
    ally->ctr = -10;  // cancels what a strong match-up adds
    EXPECT_EQ(
        battle->damageCalculator->CalcDamageForNormalAttack(*ally, *Enemy({.defence = defence, .attribute = defender}))
            ->point,
        expected);
  }
}

// An attack of 1000 with 50 % critical damage, by a fire unit of tribe 1 on a light unit of tribe 3 with defence 100.
TEST_F(Damage, OfSkillsFollowsTheStatesOfBothSides) {
  // The plain hit is 600, and most rows derive from it. Attack bonuses multiply: 600 x 1.5 x 2 =
  // 1800, with the PECULIAR bonus ignored by a physical skill. With the defence lowered to 0, a
  // critical hit does 1200 x 1.5 + 7 = 1807. A critical rate of 50, counted twice, is certain and
  // gives 600 x 1.5 = 900.
  const struct {
    std::string skill;
    // The tribe of a GIV_DMG_UP effect is matched with the defender's 3, that of its LTD form with
    // the attacker's own 1; the 99 in each pair must therefore not show up.
    std::vector<Effect> onAttacker, onDefender;
    // HP lost out of 10000. Cuts add up, so 60 and 50 percent leave 0 and not a negative amount;
    // multiplied, they would leave 120.
    int lost;
  } cases[] = {
      {"DMG_PHYSICAL", {}, {}, 600},
      {"DMG_PHYSICAL",
       {{"UP_ATK_RATIO", 50}, {"UP_ATK_PHYSICAL_RATIO", 100}, {"UP_ATK_PECULIAR_FIXED", 999}},
       {},
       1800},
      {"DMG_PECULIAR", {{"CRITICAL"}, {"UP_CTD_PECULIAR_FIXED", 7}}, {{"DWN_DEF_FIXED", 100}}, 1807},
      {"DMG_PECULIAR", {{"UP_CTR_RATIO", 50}}, {}, 900},  // counted twice
      {"DMG_PHYSICAL",
       {{.key = "GIV_DMG_UP_RATIO", .value = 50, .tribe = 3}, {.key = "GIV_DMG_UP_FIXED", .value = 99, .tribe = 4}},
       {},
       900},
      {"DMG_PHYSICAL",
       {{.key = "GIV_DMG_UP_RATIO_LTD", .value = 50, .tribe = 1},
        {.key = "GIV_DMG_UP_FIXED_LTD", .value = 99, .tribe = 3}},
       {},
       900},
      {"DMG_PHYSICAL",
       {{"GIV_DMG_UP_PHYSICAL_FIXED_T1", 5}, {"GIV_DMG_UP_FIXED_T2", 99}},
       {{"RCV_DMG_CUT_PECULIAR_T1", 50}},
       605},
      {"DMG_PHYSICAL", {}, {{.key = "RCV_DMG_CUT", .value = 25, .attribute = 1}, {"BLOCK", 100}}, 150},
      {"DMG_PHYSICAL", {{"INVALID_DMG_CUT"}, {"INVALID_BLOCK"}}, {{"RCV_DMG_CUT", 25}, {"BLOCK", 100}}, 600},
      {"DMG_PHYSICAL", {}, {{"RCV_DMG_CUT", 60}, {"RCV_DMG_CUT_PHYSICAL", 50}}, 0},
      {"DMG_PHYSICAL_INVALID_DEF", {}, {{"DWN_INVALID_DEF_DMG", 50}}, 600},
      {"DMG_PHYSICAL", {}, {{"INVINCIBLE_PHYSICAL_T1"}}, 0},
      {"DMG_PECULIAR", {}, {{"INVINCIBLE_PHYSICAL"}, {"INVALID_DMG_PHYSICAL_COUNT", 1}}, 600},
      {"DMG_PHYSICAL_INVALID_INVINCIBLE", {}, {{"INVINCIBLE_PHYSICAL"}}, 600},
      {"DMG_PECULIAR", {}, {{"INVALID_DMG_COUNT", 1}}, 0},
      {"DMG_PHYSICAL", {{"DEEP_DARKNESS"}}, {}, 0},
      {"DMG_PHYSICAL", {}, {{"SLEEP_HEAVY"}}, 2600},
      {"DMG_PHYSICAL",
       {{"ATTACH_DMG_FIXED_POISON", 100}, {"ATTACH_DMG_RATIO_POISON", 25}, {"ATTACH_DMG_FIXED_BURN", 9}},
       {{"POISON"}, {"RCV_ATTACH_DMG_CUT_FIXED", 120}},
       850},
      {"DMG_HP", {}, {{"INVINCIBLE_PHYSICAL"}}, 10000},
  };
  for (const auto& test : cases) {
    // Gives the row's index, which works because test is a reference into the array and not a
    // copy.
    SCOPED_TRACE(&test - cases);
    ClearField();
    const UnitRef ally = Ally({.attack = 1000, .attribute = Fire});
    const UnitRef enemy = Enemy({.hp = 10000, .defence = 100, .attribute = Light, .tribe = 3});
    // Matters only for a critical hit, which this 50 raises by half.
    ally->ctd = 50;
    for (const Effect& effect : test.onAttacker) Give(ally, effect);
    for (const Effect& effect : test.onDefender) Give(enemy, effect);
    UseSkill(ally, {{test.skill, 100}});
    EXPECT_EQ(10000 - enemy->Hp(), test.lost);
  }
}

// Fire prefers Wind in about 85 percent of the picks and Water in 5. Over 2000 rounds that means
// 1700 and 100; the tolerances are more than four standard deviations wide, so chance alone rarely
// fails the test.
TEST_F(Damage, GoesMostlyToTheWeakAttributeButAlwaysToAProvoker) {
  const UnitRef ally = Ally({.attribute = Fire});
  const UnitList enemies = {Enemy({.attribute = Wind}), Enemy({.attribute = Soil}), Enemy({.attribute = Water})};
  const auto timesPicked = [&](const UnitRef& unit) {
    int count = 0;
    for (int round = 0; round < 2000; ++round) {
      TargetSelectSystem::Instance()->SelectAttackTarget(ally, enemies, 1);
      // The selector leaves its choice in a shared instance, so it must be read before the next
      // selection. A round counts when the list holds exactly this unit.
      count += TargetSelectSystem::Instance()->AttackTargetUnits == UnitList{unit};
    }
    return count;
  };
  EXPECT_NEAR(timesPicked(enemies[0]), 1700, 70);
  EXPECT_NEAR(timesPicked(enemies[2]), 100, 45);
  // The provoker is the least likely target, so 2000 picks out of 2000 cannot come from the
  // weights.
  UseSkill(enemies[2], {{"PROVOKE", 0, 3}});
  EXPECT_EQ(timesPicked(enemies[2]), 2000);
}

}  // namespace
}  // namespace Lumo
