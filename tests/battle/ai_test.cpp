/*
 * Drives the checkers that decide when an enemy's conditional skill fires, then the two numeric
 * helpers behind an attack choice. The enemy tests run on the real battle field: each gives a unit
 * one condition record, changes its turn, HP or ailments, and asks the checker again. Checkers and
 * units remember what has been answered, so the order of the questions is part of what is tested.
 * The last two tests need no battle and compare weights and chances directly.
 */
#include "battle/ai/conditional_checkers.h"
#include "battle/ai/fuzzy_calc.h"
#include "battle/ai/skill_selectors.h"
#include "tests/battle/battle_field.h"

namespace Lumo {
namespace {

using Condition = EnemyActionConditionData;
using enum Condition::Conditions;
using enum Condition::Times;

class EnemyConditions : public BattleField {
 protected:
  // Replaces the whole condition list, so the enemy carries exactly one condition. The empty
  // SkillData matters: a condition whose skill is null does not hold, whatever its value.
  UnitRef EnemyWith(Condition::Conditions kind, int value, Condition::Times times, const std::string& pattern = "") {
    const UnitRef enemy = Enemy();
    enemy->actionConditionList = {
        Condition::CreateFromParameter(kind, value, pattern, times, MakeShared<SkillData>(), 1)};
    return enemy;
  }

  // The turn counts up to 7 after which the checker fires; it is asked twice at each.
  static std::string TurnsFiring(ConditionalCheckerBase& checker, const UnitRef& enemy) {
    // Turns stay single digits, so joining them is unambiguous: "36" means turns 3 and 6. Asking
    // twice without a repeated digit shows that a firing is used up within its turn.
    std::string turns;
    for (enemy->turn = 0; enemy->turn <= 7; ++enemy->turn) {
      for (int asked = 0; asked < 2; ++asked) {
        if (checker.MatchedConditionInvoke(enemy)) turns += std::to_string(enemy->turn);
      }
    }
    return turns;
  }
};

// The default fighter has 1000 HP, so 25 percent is 250: 251 is still above, 250 fires. Asked
// again at 250 it stays silent, and the drop to 249 arms it anew.
TEST_F(EnemyConditions, ARepeatingHpConditionWaitsForTheHpToChange) {
  ConditionalHpUnderCheck checker;
  const UnitRef enemy = EnemyWith(HpUnder, 25, Every);
  enemy->SetRemainingHp(251);
  EXPECT_FALSE(checker.MatchedConditionInvoke(enemy));
  enemy->SetRemainingHp(250);
  EXPECT_TRUE(checker.MatchedConditionInvoke(enemy));
  EXPECT_FALSE(checker.MatchedConditionInvoke(enemy));
  enemy->SetRemainingHp(249);
  EXPECT_TRUE(checker.MatchedConditionInvoke(enemy));
}

TEST_F(EnemyConditions, TurnConditionsFireOnceAtTheirCounts) {
  ConditionalTurnCheck every;
  ConditionalTurnCheckOnce once;
  ConditionalWaveStartCheck start;
  EXPECT_EQ(TurnsFiring(every, EnemyWith(Turn, 3, Every)), "36");
  EXPECT_EQ(TurnsFiring(every, EnemyWith(Turn, -1, Every)), "1234567");
  EXPECT_EQ(TurnsFiring(every, EnemyWith(Turn, 0, Every)), "");
  EXPECT_EQ(TurnsFiring(start, EnemyWith(WaveStart, 0, Every)), "0");

  // The normal-attack question already holds at turn 1 for a count of 2, and asking it does not
  // use up the single firing at turn 2.
  const UnitRef enemy = EnemyWith(Turn, 2, Once);
  enemy->turn = 1;
  EXPECT_TRUE(once.IsConditionMatchedWhenNormalAttack(*enemy));
  EXPECT_EQ(TurnsFiring(once, enemy), "2");
}

TEST_F(EnemyConditions, AnAilmentIsAnsweredOnceEachTimeItIsGiven) {
  ConditionalReceivedStateCheck checker;
  const UnitRef ally = Ally();
  const UnitRef enemy = EnemyWith(ReceivedState, 0, Every, "POISON");
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(checker.MatchedConditionInvoke(enemy));
    UseSkill(ally, {{"POISON", 3, 3}});
    EXPECT_TRUE(checker.MatchedConditionInvoke(enemy));
  }
}

TEST_F(EnemyConditions, NeverHoldWithoutASkillOrForAScoreInAQuest) {
  const UnitRef enemy = EnemyWith(HpOver, 50, Once);
  EXPECT_TRUE(ConditionalHpOverCheck().IsConditionMatchedWhenNormalAttack(*enemy));
  enemy->actionConditionList[0]->skillData = nullptr;
  EXPECT_FALSE(ConditionalHpOverCheck().IsConditionMatchedWhenNormalAttack(*enemy));
  EXPECT_FALSE(ConditionalDamageScoreCheck().IsConditionMatchedWhenNormalAttack(*EnemyWith(DamageScore, 0, Once)));
}

TEST(AttackChoice, WeighsTheTargetCountsThatAreReady) {
  // The weights need not add up to 100: counts 2 and 4 give 35 and 20, yet a draw still has to
  // return one of the two. An empty list draws 0.
  const std::pair<std::vector<int>, std::vector<float>> cases[] = {
      {{1}, {100}},
      {{1, 3}, {70, 30}},
      {{1, 2, 5}, {70, 15, 15}},
      {{2, 4}, {35, 20}},
      {{1, 2, 3, 4, 5}, {40, 20, 15, 15, 10}},
  };
  for (const auto& [counts, weights] : cases) {
    SkillProbabilyList list;
    for (const int count : counts) list.ListSet(count, 0);
    list.SetProbability();
    EXPECT_EQ(seq::Select(list.ProbabilityList, [](const auto& entry) { return entry.Probability; }), weights);
    EXPECT_TRUE(seq::Contains(counts, list.Draw()));
  }
  EXPECT_EQ(SkillProbabilyList().Draw(), 0);
}

// At the border itself the chance is one half. It is 0.9 ten points below, and has run out ten
// points above.
TEST(LowHp, IsASoftBorder) {
  const FuzzyCalc curve = HPCheck{.border = 30}.Curve();
  for (const auto& [hp, chance] : {std::pair(5.f, 1.f), {20, 0.9f}, {30, 0.5f}, {40, 0}, {100, 0}})
    EXPECT_NEAR(curve.Chance(hp), chance, 1e-5) << hp;
}

}  // namespace
}  // namespace Lumo
