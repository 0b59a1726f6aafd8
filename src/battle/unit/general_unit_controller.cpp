/*
 * Joins the fixed stats of a unit's record with its changing states, and works out MaxHp, HP and
 * speed each time they are read. A normal attack runs through ArmNormalAttack, AttackHit and
 * EndNormalAttack, which share the latest target, the latest hit and the list of the dead, so
 * arming has to come first. A resumed unit holds its saved HP aside until SettleResumedHp. What
 * the player sees is announced through signals and figures rather than drawn here.
 */
#include "battle/unit/general_unit_controller.h"

#include "base/seq.h"
#include "battle/data/battle_save_data.h"
#include "battle/state/random_tool.h"
#include "battle/state/unit_states.h"
#include "battle/unit/effect_signals.h"
#include "battle/unit/unit_figures.h"
#include "battle/unit/unit_signals.h"
#include "battle/unit/unit_state_save.h"

namespace Lumo {
namespace {

using Source = DamageData::SourceType;

// The ratio is a percentage of the base, and the fixed part is added afterwards, unscaled: base
// 1000 with ratio 20 and fixed 50 gives 200 + 1000 + 50 = 1250.
float WithStates(int base, const UnitCondition& condition, ConditionParameter stat) {
  const auto value = static_cast<float>(base);
  return condition.GetEffectParameter(stat, ConditionValue::Ratio) / 100 * value + value +
         condition.GetEffectParameter(stat, ConditionValue::Fixed);
}

}  // namespace

void GeneralUnitController::SetUnitData(const Shared<UnitData>& record, const Ref<BattleManager>& battle) {
  unitData = record;
  battleManager = battle;
  level = record->level;
  tribe = record->tribe;
  // Both start at the record's plain value. addingHp is still 0, so the first read of Hp adds
  // whatever the HP-up states give.
  maxHp = hp = record->hp;
  atk = record->attack;
  def = record->defence;
  spd = record->speed;
  ctr = record->criticalRate;
  ctd = record->criticalDamage;

  if (const EnemyUnitData* enemy = AsEnemyData()) {
    actionConditionList = seq::SortedBy(enemy->actionConditions, [](const auto& action) { return action->priority; });
    condition.skillInvalidSetting.Init(enemy->skillInvalidSettings);
  }
}

void GeneralUnitController::SetPopupPoint(const Ref<PopupPointController>& controller) {
  if (controller) popupPointController = controller;
  if (popupPointController) UnitFigures::OnPlaced.Dispatch(*this);
}

void GeneralUnitController::SetStatusPanel(const Ref<StatusPanelController>& panel) { statusPanel = panel; }

void GeneralUnitController::SetDisappearAction(const Ref<DisappearAction>& action) { disappearAction = action; }

void GeneralUnitController::RemoveActionCondition(const Shared<EnemyActionConditionData>& targetData) {
  seq::Remove(actionConditionList, targetData);
}

Shared<QuestBattleSaveAllyUnitData> GeneralUnitController::AllySaveData(const UnitManager& allies,
                                                                        const UnitManager& enemies) {
  // Hp() is read instead of the field, so a pending rise or a lower MaxHp is already counted in
  // what gets saved.
  return MakeShared<QuestBattleSaveAllyUnitData>(unitData->id, Hp(), isAlive,
                                                 UnitStateSave::Convert(condition, allies, enemies));
}

Shared<QuestBattleSaveEnemyUnitData> GeneralUnitController::EnemySaveData(const UnitManager& allies,
                                                                          const UnitManager& enemies) {
  return MakeShared<QuestBattleSaveEnemyUnitData>(unitData->id, Hp(), isAlive, unitData->position,
                                                  UnitStateSave::Convert(condition, allies, enemies));
}

void GeneralUnitController::RestoreFromSaveData(const QuestBattleSaveAllyUnitData& saveData, const UnitManager& allies,
                                                const UnitManager& enemies) {
  RestoreLife(saveData.hp, saveData.isAlive);
  if (!isAlive) SetTint(Color::Gray());
  UnitStateSave::Restore(condition, saveData.unitStates, allies, enemies);
}

void GeneralUnitController::RestoreFromSaveData(const QuestBattleSaveEnemyUnitData& saveData, const UnitManager& allies,
                                                const UnitManager& enemies) {
  RestoreLife(saveData.hp, saveData.isAlive);
  UnitStateSave::Restore(condition, saveData.unitStates, allies, enemies);
}

void GeneralUnitController::RestoreLife(int savedHp, bool savedIsAlive) {
  // The saved value is also kept in resumedHp, because reading Hp while the states are still
  // coming back would otherwise add their bonus a second time or cut the HP to a MaxHp that is
  // still too low.
  resumedHp = hp = savedHp;
  isAlive = savedIsAlive;
}

void GeneralUnitController::SettleResumedHp() {
  if (!resumedHp) return;
  // Emptying resumedHp sends later reads of Hp down the normal path. The second call of this
  // method then does nothing.
  hp = *std::exchange(resumedHp, std::nullopt);
  // Marks the bonus as already given. With 1200 saved, 200 of it from HP-up states, an addingHp
  // left at 0 would make the next read try to add those 200 again.
  addingHp = CeilToInt(condition.GetEffectParameter(ConditionParameter::AddingHp, ConditionValue::Fixed));
  Reflect();
}

int GeneralUnitController::MaxHp() const { return CeilToInt(WithStates(maxHp, condition, ConditionParameter::MaxHp)); }

// Reading changes the unit: only the growth of the HP-up bonus since the last read is added. If
// addingHp is 100 and the states now give 150, hp gains 50. If they fall to 80, nothing is taken
// except by the MaxHp cap, but 80 is remembered, so a later rise to 150 gives 70. A dead unit
// gains nothing, though its bonus is still noted.
int GeneralUnitController::Hp() {
  if (resumedHp) return std::min(*resumedHp, MaxHp());
  const int added = CeilToInt(condition.GetEffectParameter(ConditionParameter::AddingHp, ConditionValue::Fixed));
  if (isAlive && added > addingHp) hp += added - addingHp;
  addingHp = added;
  hp = std::min(hp, MaxHp());
  return hp;
}

int GeneralUnitController::Spd() const {
  // The floor of 1 keeps CountUpSpeed moving forward however strongly the states slow the unit.
  return CeilToInt(std::max(WithStates(spd, condition, ConditionParameter::Speed), 1.f));
}

void GeneralUnitController::ShowCondition(bool refreshed) {
  if (refreshed && isAlive) EffectSignals::OnStatesChanged.Dispatch(*this);
  Reflect();
}

void GeneralUnitController::Reflect() { UnitFigures::OnStatusChanged.Dispatch(*this); }

void GeneralUnitController::ArmNormalAttack(const UnitRef& targetUnit, const Shared<DamageData>& damageData,
                                            AfterAttack afterAttack) {
  latestTargetUnit = targetUnit;
  latestDamageData = damageData;
  actionAfterNormalAttack = std::move(afterAttack);
  // A new list for each attack, so whoever still holds the one from the attack before does not see
  // it change.
  deadUnitList = MakeShared<UnitList>();
}

void GeneralUnitController::EndNormalAttack() {
  const Source source = latestDamageData->sourceType;
  JudgeForAdditionalAttack(source, latestTargetUnit);
  // A special attack played as a normal attack is still judged for an additional attack above, but
  // inflicts no states and cuts no cool time here.
  if (latestDamageData->IsAttack() && source != Source::SpecialAttack) {
    if (latestTargetUnit && latestTargetUnit->isAlive) InflictCauseStates(*latestTargetUnit);
    if (condition.HasUnitState<DwnCoolTimeUnitState>()) {
      UnitSignals::OnCoolTimeCut.Dispatch(
          *this, condition.GetEffectParameter(ConditionParameter::DwnCoolTime, ConditionValue::Fixed));
    }
  }
  // Passing its own reference keeps this list alive if the follow-up arms another attack, which
  // replaces deadUnitList.
  actionAfterNormalAttack(Shared<UnitList>(deadUnitList));
}

void GeneralUnitController::InflictCauseStates(GeneralUnitController& target) {
  if (!condition.HasUnitState<CauseNegativeUnitState>()) return;
  for (const auto& ailment : condition.GetCauseStateList(true)) target.condition.AddUnitState(ailment, &condition);
  // Refreshed once after all the ailments are in, and before the target is asked for the pose of
  // one that stops it from acting.
  target.condition.Refresh();
  target.PlayAbnormalityMotionIfCannotAction();
}

void GeneralUnitController::AttackHit(const UnitRef& targetUnit, const Shared<DamageData>& damageData,
                                      const HitLook& look) {
  // An effect-only hit shows its effects even if the data is marked as a miss; a real hit that
  // misses shows only the popup.
  if (look.isHitEffectOnly || !damageData->isMiss) {
    if (look.isShowHitEffect)
      EffectSignals::OnHit.Dispatch(Attribute(), targetUnit->HitPosition(), damageData->isCritical);
    if (look.hitEffectObj) {
      const Vec3 position = targetUnit->GetHitEffectTarget(look.hitEffectPositionObjName)->WorldPosition();
      EffectSignals::OnHitLook.Dispatch(look.hitEffectObj, position, 20, targetUnit->Object());
    }
  } else {
    PopupAttackMiss();
  }
  // Damage runs for a miss too, so the target's counter and other answers are judged afresh.
  // AddOnce keeps a target struck again after its death from being listed twice.
  if (!targetUnit->Damage(damageData, look.isHitEffectOnly)) AddOnce(*deadUnitList, targetUnit);
}

void GeneralUnitController::AttackHit() {
  // The empty look means the defaults: real damage, with the effect of the attacker's attribute.
  if (latestTargetUnit && latestDamageData) AttackHit(latestTargetUnit, latestDamageData, {});
}

void GeneralUnitController::JudgeForAdditionalAttack(Source damageSource, const UnitRef& targetUnit) {
  // The roll comes last, so no random number is drawn unless everything else allows the attack. A
  // failed check clears the target left by an earlier judgement.
  const bool attacksAgain = targetUnit && targetUnit->isAlive &&
                            (damageSource == Source::NormalAttack || damageSource == Source::SpecialAttack) &&
                            condition.CanAdditionalAttack && !IsSubUnit() &&
                            RandomTool::JudgeInPercent(condition.AdditionalAttackProbably());
  AdditionalAttackTarget = attacksAgain ? targetUnit : nullptr;
}

void GeneralUnitController::JudgeForAdditionalAttack(Source damageSource, const UnitList& targetUnitList) {
  const UnitList living = Living(targetUnitList);
  // One living target is drawn first and the chance is then rolled once, so more targets do not
  // mean more rolls.
  if (!living.empty()) JudgeForAdditionalAttack(damageSource, RandomTool::PickupAtRandom(living));
}

void GeneralUnitController::NoteDamageForRecovery(float damage) {
  // Damages of 300, 500 and 200 leave 500, not their sum.
  if (condition.HasUnitState<AttackRecoveryUnitState>()) attackRecoveryPoint = std::max(attackRecoveryPoint, damage);
}

void GeneralUnitController::PopupDeath() { UnitFigures::OnFallen.Dispatch(*this); }

void GeneralUnitController::PopupCounter() { UnitFigures::OnCounters.Dispatch(*this); }

void GeneralUnitController::PopupAdditionalAttack() { UnitFigures::OnAttacksAgain.Dispatch(*this); }

void GeneralUnitController::PopupAttackMiss() {
  if (popupPointController) UnitFigures::OnMissed.Dispatch(*this, PopupPointTarget->WorldPosition());
}

}  // namespace Lumo
