/*
 * Applies one-off effects by handing the change to others: cool-downs and skill conversion go out
 * as signals, buff turns and ailments go to the target's condition, and a death sentence goes
 * through Damage. The overloads that take a SkillFiring add the visible part and then call the
 * plain overload, which can also run alone. Only sudden death returns units, namely those it
 * killed.
 */
#include "battle/effect/immediate_effects.h"

#include "battle/effect/skill_effect_signals.h"
#include "battle/state/random_tool.h"
#include "battle/state/unit_state_factory.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_lines.h"

namespace Lumo {
namespace {

// Used both to choose and to trigger, so a unit that has died or lost the state in between drops
// out.
UnitList Suffering(const UnitList& units, const StateClass& type) {
  return UnitsWhere(Living(units), [&](const UnitRef& unit) { return unit->condition.HasUnitState(type); });
}

}  // namespace

UnitList ImmDwnCoolTimeSkillEffect::Triggering(GeneralUnitController& skillUser, const SkillFiring& firing) {
  // Set before the plain overload runs, which sends it along with the signal.
  triggeredSpecialAttack = firing.specialAttack;
  for (const UnitRef& target : Targets()) ShowOn(*target, "eff_Hit_Common01_Cooltime_Dec_Char_01");
  return Triggering(skillUser);
}

UnitList ImmDwnCoolTimeSkillEffect::Triggering(GeneralUnitController& skillUser) {
  for (const UnitRef& target : Targets())
    SkillEffectSignals::OnCoolTimeShortened.Dispatch(*target, skillUser, triggeredSpecialAttack, downSeconds);
  return {};
}

UnitList ImmUpCoolTimeSkillEffect::Triggering(GeneralUnitController& skillUser, const SkillFiring&) {
  for (const UnitRef& target : Targets()) {
    ShowOn(*target, "eff_Hit_Common01_Cooltime_Inc_Char_01");
    UnitLines::OnSuffering.Dispatch(*target);
  }
  return Triggering(skillUser);
}

UnitList ImmUpCoolTimeSkillEffect::Triggering(GeneralUnitController&) {
  for (const UnitRef& target : Targets()) SkillEffectSignals::OnCoolTimeLengthened.Dispatch(*target, upSeconds);
  return {};
}

UnitList ImmDwnBuffTurnSkillEffect::Triggering(GeneralUnitController& skillUser, const SkillFiring&) {
  for (const UnitRef& target : Targets()) ShowOn(*target, "eff_Hit_Common01_Debuff_01");
  return Triggering(skillUser);
}

UnitList ImmDwnBuffTurnSkillEffect::Triggering(GeneralUnitController&) {
  // States exempt from the shortening, whichever buff type the subclass asks for.
  const std::vector excludeUnitStates{&AutoRevivalUnitState::kClass, &ContinueRecoveryUnitState::kClass,
                                      &InvalidNegativeUnitState::kClass};
  for (const UnitRef& target : Targets())
    target->condition.DownBuffTurn(ToInt(downTurn), buffTargetType(), excludeUnitStates);
  return {};
}

UnitList ImmSuddenDeathSkillEffect::ChooseTargets(const UnitList& side, const UnitRef&) const {
  return pickupAtRandom(Suffering(side, SuddenDeathUnitState::kClass), targetNum);
}

UnitList ImmSuddenDeathSkillEffect::Triggering(GeneralUnitController&) {
  UnitList killed;
  for (const UnitRef& target : Suffering(targetUnitList, SuddenDeathUnitState::kClass)) {
    // Each unit rolls for itself, so one use may kill some and spare others.
    if (!RandomTool::JudgeInPercent(probability)) continue;
    target->PopupDeath();
    // The damage is the full maximum HP, whatever HP is left; only a false result from Damage
    // counts as a kill.
    if (!target->Damage(DamageData::Plain(target->MaxHp(), DamageData::SourceType::SuddenDeath)))
      killed.push_back(target);
  }
  return killed;
}

UnitList AddStateSkillEffect::ChooseTargets(const UnitList& side, const UnitRef&) const {
  return pickupAtRandom(Suffering(side, targetStateType()), targetNum);
}

UnitList AddStateSkillEffect::Triggering(GeneralUnitController& skillUser) {
  // One record serves the whole loop, while the factory is called again for each unit.
  const auto added = SkillEffectData::CreateFromParameter(addStateType(), 0, addTurnNum, addRatio);
  for (const UnitRef& target : Suffering(targetUnitList, targetStateType())) {
    target->condition.AddUnitState(UnitStateFactory::Create(StateSource::SpecialAttack, added), &skillUser.condition);
    target->condition.Refresh();
  }
  return {};
}

UnitList ConvertSkillEffect::Triggering(GeneralUnitController& skillUser) {
  // Only announces the change; the swap itself is left to whoever listens to the signal.
  SkillEffectSignals::OnSkillConverted.Dispatch(skillUser, category, beforeSkillMstId, afterSkillMstId);
  return {};
}

}  // namespace Lumo
