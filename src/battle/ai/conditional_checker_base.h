// An action of the enemies' graph that tests one kind of action condition. It puts the first enemy whose condition
// holds into BattleManager::CurrentUseSet, and finishes when there is none.
#pragma once

#include <utility>
#include <vector>

#include "battle/ai/checker_base.h"

namespace Lumo {

struct EnemyActionConditionData;

class ConditionalCheckerBase : public CheckerBase {
 public:
  using Condition = EnemyActionConditionData;

  ConditionalCheckerBase();
  ~ConditionalCheckerBase() override;
  void OnEnter() override;
  virtual bool IsTargetConditionData(const Condition& condition) const = 0;
  // Whether a condition is going to hold once this attack's turn is over. It changes nothing.
  virtual bool IsConditionMatchedWhenNormalAttack(GeneralUnitController& enemyUnit) const;
  // A condition without a skill never holds.
  Shared<Condition> GetMatchedCondition(GeneralUnitController& enemyUnit) const;
  bool MatchedConditionInvoke(const UnitRef& enemyUnit);

 protected:
  virtual bool Holds(GeneralUnitController& unit, const Condition& condition) const = 0;
  // Keeps a condition that has fired from firing again at once. Those meant for one use are removed anyway.
  virtual void NoteMatch(const UnitRef& unit, const Shared<Condition>& condition) {}

  // One number for each unit, 0 at first: its HP, turn or score at the last match.
  int64_t Recorded(const GeneralUnitController& unit) const;
  void Record(const UnitRef& unit, int64_t value);

 private:
  std::vector<std::pair<UnitRef, int64_t>> records;
};

}  // namespace Lumo
