// One checker for each kind of action condition that an enemy can carry.
#pragma once

#include "battle/ai/conditional_checker_base.h"
#include "battle/data/unit_data.h"

namespace Lumo {

// Fixes the kind at compile time, so that a checker for it needs only Holds and NoteMatch. The
// turn checkers do not use it, as they must compare times as well.
template <EnemyActionConditionData::Conditions kind>
class ConditionalCheckOf : public ConditionalCheckerBase {
 public:
  bool IsTargetConditionData(const Condition& condition) const override { return condition.conditions == kind; }
};

// Declares a checker whose two overrides are defined in conditional_checkers.cpp. They are private
// and are reached through the base class. A new kind also needs its own step in
// BuildConditionalSkill before the graph will test it.
#define CHECKER(Name, kind)                                                             \
  class Name : public ConditionalCheckOf<EnemyActionConditionData::Conditions::kind> {  \
    bool Holds(GeneralUnitController& unit, const Condition& condition) const override; \
    void NoteMatch(const UnitRef& unit, const Shared<Condition>& condition) override;   \
  }
CHECKER(ConditionalHpOverCheck, HpOver);
CHECKER(ConditionalHpUnderCheck, HpUnder);
CHECKER(ConditionalReceivedStateCheck, ReceivedState);
CHECKER(ConditionalPlayerUsedSkillCheck, PlayerUsedSkill);
CHECKER(ConditionalDamageScoreCheck, DamageScore);
CHECKER(ConditionalWaveStartCheck, WaveStart);
#undef CHECKER

// The turn conditions count the turns that the unit has completed, so a normal attack is judged by the next count.
class TurnCheckerBase : public ConditionalCheckerBase {
 public:
  explicit TurnCheckerBase(Condition::Times times) : times(times) {}
  bool IsTargetConditionData(const Condition& condition) const override;
  bool IsConditionMatchedWhenNormalAttack(GeneralUnitController& enemyUnit) const override;

 private:
  // Takes the count as an argument so that one rule serves both the present turn and the one an
  // attack would complete; an override must judge by it and not by unit.turn.
  virtual bool HoldsAt(int turn, const GeneralUnitController& unit, int value) const = 0;
  bool Holds(GeneralUnitController& unit, const Condition& condition) const override;

  Condition::Times times;
};

class ConditionalTurnCheck : public TurnCheckerBase {
 public:
  ConditionalTurnCheck() : TurnCheckerBase(Condition::Times::Every) {}

 private:
  bool HoldsAt(int turn, const GeneralUnitController& unit, int value) const override;
  void NoteMatch(const UnitRef& unit, const Shared<Condition>& condition) override;
};

class ConditionalTurnCheckOnce : public TurnCheckerBase {
 public:
  ConditionalTurnCheckOnce() : TurnCheckerBase(Condition::Times::Once) {}

 private:
  // Only the exact turn counts: a condition for turn 3 that was not chosen then does not hold at
  // turn 4. The lower bound keeps a value of 0 from matching at turn 0. No record is needed, as a
  // match removes the condition.
  bool HoldsAt(int turn, const GeneralUnitController&, int value) const override { return turn >= 1 && turn == value; }
};

}  // namespace Lumo
