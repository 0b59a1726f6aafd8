/*
 * Deals the blows of skills and gathers the units they kill. Strike has the calculator make a
 * record for each target, scales it by the firing's magnification and hands it to Damage, whose
 * false result marks a kill. InflictCauseStates needs that list and so runs afterwards.
 * DmgHpSkillEffect builds a plain record from maximum HP instead and calls no calculator.
 */
#include "battle/effect/damage_effects.h"

#include "battle/effect/battle_damage_calculator.h"
#include "battle/effect/target_select_system.h"
#include "battle/state/special_states.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

UnitList DamageSkillEffect::ChooseTargets(const UnitList& side, const UnitRef& userUnit) const {
  return targetNum == kUserOnly ? UnitList{userUnit} : ChooseExtraTargets(side, userUnit, targetNum);
}

UnitList DamageSkillEffect::ChooseExtraTargets(const UnitList& extras, const UnitRef& userUnit, int count) const {
  const auto selector = TargetSelectSystem::Instance();
  selector->SelectAttackTarget(userUnit, extras, count);
  // The selector is a shared instance that holds its latest result, so this has to be read before
  // anything selects again.
  return selector->AttackTargetUnits;
}

UnitList DamageSkillEffect::Triggering(GeneralUnitController& skillUser, const SkillFiring& firing) {
  const UnitList killed = Strike(skillUser, firing);
  if (skillUser.condition.HasUnitState<CauseNegativeUnitState>()) InflictCauseStates(skillUser, killed);
  return killed;
}

UnitList DamageSkillEffect::Strike(GeneralUnitController& skillUser, const SkillFiring& firing) {
  BattleDamageCalculator& damageCalculator = firing.damageCalculator;
  skillUser.condition.Refresh();  // darkness rolls anew
  UnitList killed;
  // Stays true for an empty target list too, so a blow without targets is noted as missed.
  bool missedAll = true;
  for (const UnitRef& target : Targets()) {
    const auto hit = Is<DmgPeculiarSkillEffect>()
                         ? damageCalculator.CalcDamageForPeculiarAttack(skillUser, *target, *this)
                         : damageCalculator.CalcDamageForPhysicalAttack(skillUser, *target, *this);
    // The magnification is a percentage: 150 on 333 points gives 499.5, dealt as 500.
    hit->point = CeilToInt(static_cast<float>(firing.damageMagnification) / 100 * static_cast<float>(hit->point));
    // A miss goes through Damage as well, and only afterwards skips the hit signals.
    if (!target->Damage(hit)) killed.push_back(target);
    if (hit->isMiss) {
      skillUser.PopupAttackMiss();
      continue;
    }
    missedAll = false;
    EffectSignals::OnHit.Dispatch(skillUser.Attribute(), target->HitPosition(), true);
    if (firing.hitLook) {
      const Vec3 position = target->GetHitEffectTarget(firing.hitLookAnchor)->WorldPosition();
      EffectSignals::OnHitLook.Dispatch(firing.hitLook, position, 0, target->Object());
    }
  }
  skillUser.isMissedOnLatestSpecialAttack = missedAll;
  return killed;
}

void DamageSkillEffect::InflictCauseStates(GeneralUnitController& skillUser, const UnitList& killed) {
  // The chosen targets less the killed, so units that the blow missed still receive the states.
  const UnitList survivors = UnitsWhere(targetUnitList, [&](const UnitRef& unit) { return !Holds(killed, unit); });
  for (const auto& ailment : skillUser.condition.GetCauseStateList(false)) {
    for (const UnitRef& target : survivors) target->condition.AddUnitState(ailment->Clone(), &skillUser.condition);
  }
  // A second pass, so that each unit has been given the whole list of states before it is
  // refreshed and its motion is played.
  for (const UnitRef& target : survivors) {
    if (!target->IsAllyController()) continue;
    target->condition.Refresh();
    target->PlayAbnormalityMotionIfCannotAction();
  }
}

UnitList DmgHpSkillEffect::Triggering(GeneralUnitController& skillUser) {
  UnitList killed;
  for (const UnitRef& target : Targets()) {
    const float amount = damageRatio / 100 * static_cast<float>(target->MaxHp());
    // Noted unrounded, while the hit is rounded up: 10 percent of 1234 notes 123.4 and deals 124.
    skillUser.NoteDamageForRecovery(amount);
    const auto hit = DamageData::Plain(CeilToInt(amount), DamageData::SourceType::SpecialAttack, &skillUser,
                                       skillUser.unitData->hitEffect);
    if (!target->Damage(hit)) killed.push_back(target);
    EffectSignals::OnHit.Dispatch(skillUser.Attribute(), target->HitPosition(), true);
  }
  return killed;
}

}  // namespace Lumo
