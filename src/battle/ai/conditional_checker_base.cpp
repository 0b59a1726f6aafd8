/*
 * Walks the battle's conditional units on entry and stops at the first one with a condition that
 * holds. That condition's skill goes into CurrentUseSet before the event is sent, so the state
 * entered next finds it there. Derived checkers supply the test and, in NoteMatch, what keeps a
 * match from repeating; many of them use the per-unit numbers kept here.
 */
#include "battle/ai/conditional_checker_base.h"

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/core/battle_skill_manager.h"
#include "battle/skill/skill_slot.h"

namespace Lumo {

ConditionalCheckerBase::ConditionalCheckerBase() = default;
ConditionalCheckerBase::~ConditionalCheckerBase() = default;

void ConditionalCheckerBase::OnEnter() {
  init();
  for (const UnitRef& unit : battleManager->conditionalSkillUnitList) {
    if (!MatchedConditionInvoke(unit)) continue;
    battleManager->skillManager->IsNowConditionalSkill = true;
    return SendEvent("HasSkillForThisPurpose");
  }
  Finish();
}

bool ConditionalCheckerBase::IsConditionMatchedWhenNormalAttack(GeneralUnitController& enemyUnit) const {
  return GetMatchedCondition(enemyUnit) != nullptr;
}

Shared<EnemyActionConditionData> ConditionalCheckerBase::GetMatchedCondition(GeneralUnitController& enemyUnit) const {
  return seq::Find(enemyUnit.actionConditionList, [&](const auto& condition) {
    // The kind is tested before Holds, which reads the condition's value or pattern in the sense
    // of its own kind.
    return condition->skillData && IsTargetConditionData(*condition) && Holds(enemyUnit, *condition);
  });
}

bool ConditionalCheckerBase::MatchedConditionInvoke(const UnitRef& enemyUnit) {
  const auto condition = GetMatchedCondition(*enemyUnit);
  if (!condition) return false;
  enemyUnit->battleManager->CurrentUseSet = MakeShared<SkillUseSet>(enemyUnit, condition->skillData);
  // The local handle keeps the condition alive for NoteMatch after the unit has dropped it.
  if (condition->times == Condition::Times::Once) enemyUnit->RemoveActionCondition(condition);
  NoteMatch(enemyUnit, condition);
  return true;
}

// By handle, not by address: an enemy of the next wave may be given the address of a beaten one.
int64_t ConditionalCheckerBase::Recorded(const GeneralUnitController& unit) const {
  return seq::Find(records, [&](const auto& record) { return record.first && record.first.Get() == &unit; }).second;
}

void ConditionalCheckerBase::Record(const UnitRef& unit, int64_t value) {
  // Takes out the unit's older number, which Recorded would find first, and those of units that
  // are gone.
  std::erase_if(records, [&](const auto& record) { return !record.first || record.first == unit; });
  records.emplace_back(unit, value);
}

}  // namespace Lumo
