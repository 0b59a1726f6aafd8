/*
 * Lets states with rules of their own write into the holder's condition, and settles how two
 * provocations or two death sentences merge. UnitCondition::Refresh clears the condition and then
 * calls EffectToCondition on each merged state in turn, so a state sees what earlier ones wrote.
 * The recovery states first ask IsRecoveryBlocked, which looks at the held states and not at the
 * numbers.
 */
#include "battle/state/special_states.h"

#include <algorithm>

#include "battle/state/random_tool.h"
#include "battle/state/unit_condition.h"

namespace Lumo {

using enum ConditionValue;

void DarknessUnitState::EffectToCondition(UnitCondition& condition) const {
  if (!RandomTool::JudgeInPercent(downPercent)) return;
  // Added to cuts already written, up to 100: 70 becomes 100, not 120.
  const float cut = condition.GetEffectParameter(Param::AllGivDamageCut, Ratio) + downDamageRatio;
  condition.SetEffectParameter(Param::AllGivDamageCut, Ratio, std::min(cut, 100.f));
}

bool ProvokeUnitState::Absorb(const UnitState& other) {
  attackTargetUnit = static_cast<const ProvokeUnitState&>(other).attackTargetUnit;
  // The newer provocation wins outright, so 3 turns left become 1 if it lasts 1.
  remainingTurn = other.remainingTurn;
  return true;
}

void SuddenDeathUnitState::EffectToCondition(UnitCondition& condition) const {
  // With 2 turns left, PassingTurn(1) leaves 1, and the Refresh that ends it sets the flag.
  if (remainingTurn == 1) condition.IsDead = true;
}

bool SuddenDeathUnitState::Absorb(const UnitState& other) {
  // The earlier death stands: 3 and 2 turns give 2, since adding them would put it off.
  remainingTurn = std::min(remainingTurn, other.remainingTurn);
  return true;
}

void UpHpRatioUnitState::EffectToCondition(UnitCondition& condition) const {
  UnitState::EffectToCondition(condition);
  condition.AddEffectParameter(Param::AddingHp, Fixed,
                               effectValue / 100 * static_cast<float>(condition.HolderBaseHp()));
}

void ContinueRecoveryUnitState::EffectToCondition(UnitCondition& condition) const {
  // Stored as a fraction, so the base class, which knows nothing of the division, is not called.
  if (!condition.IsRecoveryBlocked(source))
    condition.AddEffectParameter(Param::ContinueRecovery, Ratio, effectValue / 100);
}

void AttackRecoveryUnitState::EffectToCondition(UnitCondition& condition) const {
  if (!condition.IsRecoveryBlocked(source)) UnitState::EffectToCondition(condition);
}

void DefeatRecoveryUnitState::EffectToCondition(UnitCondition& condition) const {
  if (!condition.IsRecoveryBlocked(source)) UnitState::EffectToCondition(condition);
}

}  // namespace Lumo
