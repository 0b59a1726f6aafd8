/*
 * Adds up the chance of an ailment, creates the ailments that an attack hands on, and merges hit
 * counters by the larger count.
 */
#include "battle/state/state_families.h"

#include "battle/state/unit_condition.h"
#include "battle/state/unit_state_factory.h"

namespace Lumo {

float AbnormalityUnitState::GetProbability(const UnitCondition* condition, const UnitCondition* skillUser) const {
  // Plain addition: 50 with -20 from the receiver and +10 from the giver makes 40. No clamp is
  // needed, as JudgeInPercent takes any value.
  float chance = probability;
  if (condition) chance += condition->GetEffectParameter(Class().chance, ConditionValue::Ratio);
  if (skillUser) chance += skillUser->GetEffectParameter(Class().addChance, ConditionValue::Ratio);
  return chance;
}

Shared<UnitState> CauseNegativeUnitState::GetCauseState() const {
  return UnitStateFactory::Create(SourceType::SpecialAttack,
                                  SkillEffectData::CreateFromParameter(causeStateType(), 0, EffectTurn, effectValue));
}

bool InvalidDamageCountUnitState::Absorb(const UnitState& other) {
  const int otherCount = static_cast<const InvalidDamageCountUnitState&>(other).RemainingCount();
  // A smaller count is refused; an equal one is taken.
  if (otherCount < RemainingCount()) return false;
  SetRemainingCount(otherCount);
  return true;
}

}  // namespace Lumo
