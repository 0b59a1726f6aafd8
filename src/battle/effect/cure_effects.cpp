/*
 * Chooses the units that the helping effects act on, then cures, heals or raises them.
 * ChooseTargets narrows a side down; Triggering later works on the stored choice and returns the
 * units it raised, or an empty list. Cures and healing go through Targets(), while revival and
 * summoning filter targetUnitList by Fallen once more, so a unit that stands again by then is left
 * alone.
 */
#include "battle/effect/cure_effects.h"

#include "battle/state/random_tool.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_signals.h"

namespace Lumo {

bool CureStateSkillEffect::IsTarget(const GeneralUnitController& target) const {
  return target.condition.HasUnitState(targetStateType());
}

UnitList CureStateSkillEffect::ChooseTargets(const UnitList& side, const UnitRef& userUnit) const {
  const auto suffers = [this](const UnitRef& unit) { return IsTarget(*unit); };
  // The user has to pass the same test: without the ailment the list is empty.
  if (targetNum == kUserOnly) return UnitsWhere({userUnit}, suffers);
  return pickupAtRandom(UnitsWhere(Living(side), suffers), targetNum);
}

UnitList CureStateSkillEffect::Triggering(GeneralUnitController&) {
  for (const UnitRef& target : Targets()) {
    target->condition.RemoveState(&targetStateType(), StateSource::None);
    target->condition.Refresh();
    ShowOn(*target, "eff_Hit_Common01_Heal_01");
  }
  return {};
}

UnitList RecoverySkillEffect::ChooseTargets(const UnitList& side, const UnitRef& userUnit) const {
  if (targetNum == kUserOnly) return {userUnit};
  UnitList units = Living(side);
  RandomTool::Shuffle(units);
  // False sorts before true, so the hurt lead: HP 50/100, 30/30 and 80/200 come out as 50, 80, 30.
  // The shuffle decides between equals, as a stable sort keeps their order.
  std::ranges::stable_sort(units, {},
                           [](const UnitRef& unit) { return std::pair(unit->Hp() >= unit->MaxHp(), unit->Hp()); });
  // The clamp keeps resize from padding the list with empty entries when fewer units live than
  // targetNum asks for.
  units.resize(std::clamp(targetNum, 0, static_cast<int>(units.size())));
  return units;
}

UnitList RecoverySkillEffect::Triggering(GeneralUnitController& skillUser) {
  skillUser.condition.Refresh();
  const float bonus = skillUser.condition.GetEffectParameter(ConditionParameter::Recovery, ConditionValue::Ratio);
  const bool blocked = skillUser.condition.HasUnitState<InvalidRecoveryUnitState>();
  for (const UnitRef& target : Targets()) {
    // With recoveryRatio 20, bonus 10 and 1001 maximum HP this gives 300.3, rounded up to 301. The
    // block is a state of the user, not of the target.
    target->Recovery(blocked ? 0 : CeilToInt((recoveryRatio + bonus) * 0.01f * static_cast<float>(target->MaxHp())));
  }
  return {};
}

UnitList RevivalSkillEffect::ChooseTargets(const UnitList& side, const UnitRef&) const {
  return pickupAtRandom(Fallen(side), targetNum);
}

UnitList RevivalSkillEffect::Triggering(GeneralUnitController& skillUser) {
  if (skillUser.condition.HasUnitState<InvalidRevivalUnitState>()) return {};
  const UnitList revived = Fallen(targetUnitList);
  for (const UnitRef& target : revived) {
    target->Revival(CeilToInt(RevivedHp(*target)), true, true);
    UnitSignals::OnRevived.Dispatch(*target);
  }
  return revived;
}

float RevivalRatioSkillEffect::RevivedHp(const GeneralUnitController& target) const {
  return recoverRatio / 100 * static_cast<float>(target.MaxHp());
}

UnitList SummonSkillEffect::ChooseTargets(const UnitList& side, const UnitRef&) const {
  return pickupAtRandom(Fallen(side), targetNum);
}

UnitList SummonSkillEffect::Triggering(GeneralUnitController&) {
  const UnitList summoned = Fallen(targetUnitList);
  float delay = 0;
  for (const UnitRef& target : summoned) {
    // Added before use, so the first three units start after 0.2, 0.4 and 0.6 seconds.
    delay += TimeDifferenceSecconds;
    target->Summoned(delay);
    UnitSignals::OnRevived.Dispatch(*target);
  }
  return summoned;
}

UnitList SummonOneSkillEffect::ChooseTargets(const UnitList& side, const UnitRef&) const {
  // A unit still standing there can be chosen as well; the inherited Triggering then passes over
  // it.
  UnitList there = UnitsWhere(side, [this](const UnitRef& unit) { return unit->unitData->position == targetPosition; });
  if (!there.empty()) there.resize(1);
  return there;
}

}  // namespace Lumo
