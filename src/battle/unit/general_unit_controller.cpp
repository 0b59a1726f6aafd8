#include "battle/unit/general_unit_controller.h"

#include "base/seq.h"
#include "battle/action/appear_actions.h"
#include "battle/action/disappear_actions.h"
#include "battle/action/normal_attack_action.h"
#include "battle/core/battle_manager.h"
#include "battle/data/battle_save_data.h"
#include "battle/effect/effect_signals.h"
#include "battle/effect/passive_skill.h"
#include "battle/skill/skill_panel_controller.h"
#include "battle/skill/skill_slot.h"
#include "battle/skill/special_attack.h"
#include "battle/state/random_tool.h"
#include "battle/state/unit_states.h"
#include "battle/unit/unit_figures.h"
#include "battle/unit/unit_state_save.h"

namespace Lumo {
namespace {

using Source = DamageData::SourceType;

float WithStates(int base, const UnitCondition& condition, ConditionParameter stat) {
  const auto value = static_cast<float>(base);
  return condition.GetEffectParameter(stat, ConditionValue::Ratio) / 100 * value + value +
         condition.GetEffectParameter(stat, ConditionValue::Fixed);
}

}  // namespace

void GeneralUnitController::SetUnitData(const Shared<UnitData>& record, BattleManager* battle) {
  unitData = record;
  battleManager = battle;
  level = record->level;
  tribe = record->tribe;
  maxHp = hp = record->hp;
  atk = record->attack;
  def = record->defence;
  spd = record->speed;
  ctr = record->criticalRate;
  ctd = record->criticalDamage;

  const bool isLimited = battle && battle->IsLimitedPassiveSkill();
  if (!isLimited) passiveSkills = PassiveSkill::CreateArray(this, record->passiveSkills, battle);
  if (const AllyUnitData* ally = AsAllyData()) {
    if (!isLimited) supportCards = SupportCard::CreateArray(this, ally->supportCards, battle);
    // A limit on passive skills spares those of rarity breaks.
    seq::Append(passiveSkills, PassiveSkill::CreateArray(this, ally->rareBreakPassiveSkills, battle));
  }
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

Shared<QuestBattleSaveAllyUnitData> GeneralUnitController::AllySaveData(const BattleManager& battle) {
  return MakeShared<QuestBattleSaveAllyUnitData>(
      unitData->id, Hp(), isAlive,
      UnitStateSave::Convert(condition, *battle.AllyUnitManager, *battle.EnemyUnitManager));
}

Shared<QuestBattleSaveEnemyUnitData> GeneralUnitController::EnemySaveData(const BattleManager& battle) {
  return MakeShared<QuestBattleSaveEnemyUnitData>(
      unitData->id, Hp(), isAlive, unitData->position,
      UnitStateSave::Convert(condition, *battle.AllyUnitManager, *battle.EnemyUnitManager));
}

void GeneralUnitController::RestoreFromSaveData(const QuestBattleSaveAllyUnitData& saveData,
                                                const BattleManager& battle) {
  RestoreLife(saveData.hp, saveData.isAlive);
  if (!isAlive) SetTint(Color::Gray());
  UnitStateSave::Restore(condition, saveData.unitStates, *battle.AllyUnitManager, *battle.EnemyUnitManager);
}

void GeneralUnitController::RestoreFromSaveData(const QuestBattleSaveEnemyUnitData& saveData,
                                                const BattleManager& battle) {
  RestoreLife(saveData.hp, saveData.isAlive);
  UnitStateSave::Restore(condition, saveData.unitStates, *battle.AllyUnitManager, *battle.EnemyUnitManager);
}

void GeneralUnitController::RestoreLife(int savedHp, bool savedIsAlive) {
  resumedHp = hp = savedHp;
  isAlive = savedIsAlive;
}

void GeneralUnitController::SettleResumedHp() {
  if (!resumedHp) return;
  hp = *std::exchange(resumedHp, std::nullopt);
  addingHp = CeilToInt(condition.GetEffectParameter(ConditionParameter::AddingHp, ConditionValue::Fixed));
  Reflect();
}

SharedList<PassiveSkill> GeneralUnitController::AllPassiveSkills() const {
  SharedList<PassiveSkill> skills = passiveSkills;
  for (const auto& card : supportCards) skills.push_back(card->passiveSkill);
  return skills;
}

std::vector<Ref<SkillUseController>> GeneralUnitController::SkillUseControllers() const {
  if (!skillSlot) return {};
  return seq::Where(skillSlot->SlotList, [](const auto& slot) { return slot != nullptr; });
}

int GeneralUnitController::MaxHp() const { return CeilToInt(WithStates(maxHp, condition, ConditionParameter::MaxHp)); }

int GeneralUnitController::Hp() {
  if (resumedHp) return std::min(*resumedHp, MaxHp());
  const int added = CeilToInt(condition.GetEffectParameter(ConditionParameter::AddingHp, ConditionValue::Fixed));
  if (isAlive && added > addingHp) hp += added - addingHp;
  addingHp = added;
  hp = std::min(hp, MaxHp());
  return hp;
}

int GeneralUnitController::Spd() const {
  return CeilToInt(std::max(WithStates(spd, condition, ConditionParameter::Speed), 1.f));
}

void GeneralUnitController::ShowCondition(bool refreshed) {
  if (refreshed && isAlive) conditionEffects.EffectRenew(condition.stateList);
  Reflect();
}

void GeneralUnitController::Reflect() {
  UnitFigures::OnStatusChanged.Dispatch(*this, appearAction && appearAction->isDuringAction);
  if (!IsPlayer() || !isAlive) return;
  const bool cannotUse = !condition.CanAction || !condition.CanUseSkill;
  for (const auto& slot : SkillUseControllers()) {
    const auto panel = slot.As<SkillPanelController>();
    if (!panel) continue;
    if (cannotUse && panel->isReserve) panel->ForcedReserveCancel();
    panel->CanNotuseSkillImgDispCtr(cannotUse);
  }
}

void GeneralUnitController::BeginNormalAttack(const UnitRef& targetUnit, const Shared<DamageData>& damageData,
                                              AfterAttack afterAttack) {
  latestTargetUnit = targetUnit;
  latestDamageData = damageData;
  actionAfterNormalAttack = std::move(afterAttack);
  deadUnitList = MakeShared<UnitList>();
  normalAttackAction->StartAction({.actionUnit = this,
                                   .targetUnit = targetUnit,
                                   .damageData = damageData,
                                   .afterAction = Method(this, &GeneralUnitController::EndNormalAttack)});
}

void GeneralUnitController::EndNormalAttack() {
  const Source source = latestDamageData->sourceType;
  JudgeForAdditionalAttack(source, latestTargetUnit);
  if (latestDamageData->IsAttack() && source != Source::SpecialAttack) {
    if (latestTargetUnit && latestTargetUnit->isAlive) InflictCauseStates(*latestTargetUnit);
    if (condition.HasUnitState<DwnCoolTimeUnitState>()) {
      const float seconds = condition.GetEffectParameter(ConditionParameter::DwnCoolTime, ConditionValue::Fixed);
      for (const auto& slot : SkillUseControllers()) slot->SubstractCoolTime(seconds);
    }
  }
  actionAfterNormalAttack(Shared<UnitList>(deadUnitList));
}

void GeneralUnitController::InflictCauseStates(GeneralUnitController& target) {
  if (!condition.HasUnitState<CauseNegativeUnitState>()) return;
  for (const auto& ailment : condition.GetCauseStateList(true)) target.condition.AddUnitState(ailment, &condition);
  target.condition.Refresh();
  target.PlayAbnormalityMotionIfCannotAction();
}

void GeneralUnitController::BeginSingleTargetSkill(const UnitRef& targetUnit, const SpecialAttack& specialAttack,
                                                   Callback<> triggeringAction, Callback<> afterSkill,
                                                   bool isMoveCamera) {
  // The skill's effects deal the real damage. This record only makes the attack look critical.
  const auto placeholder = DamageData::Plain(100, Source::Dummy, this, specialAttack.hitEffect);
  placeholder->isCritical = true;
  actionAfterSingleTargetSkill = std::move(afterSkill);
  normalAttackAction->StartAction({.actionUnit = this,
                                   .targetUnit = targetUnit,
                                   .damageData = placeholder,
                                   .afterAction = Method(this, &GeneralUnitController::EndSingleTargetSkill),
                                   .skillAction = std::move(triggeringAction),
                                   .doPlayVoice = specialAttack.voiceCueName.empty(),
                                   .isMoveCamera = isMoveCamera});
}

void GeneralUnitController::AttackHit(const UnitRef& targetUnit, const Shared<DamageData>& damageData,
                                      const HitLook& look) {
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
  if (!targetUnit->Damage(damageData, look.isHitEffectOnly)) AddOnce(*deadUnitList, targetUnit);
}

void GeneralUnitController::AttackHit() {
  if (latestTargetUnit && latestDamageData) AttackHit(latestTargetUnit, latestDamageData, {});
}

void GeneralUnitController::JudgeForAdditionalAttack(Source damageSource, const UnitRef& targetUnit) {
  const bool attacksAgain = targetUnit && targetUnit->isAlive &&
                            (damageSource == Source::NormalAttack || damageSource == Source::SpecialAttack) &&
                            condition.CanAdditionalAttack && !IsSubUnit() &&
                            RandomTool::JudgeInPercent(condition.AdditionalAttackProbably());
  AdditionalAttackTarget = attacksAgain ? targetUnit : nullptr;
}

void GeneralUnitController::JudgeForAdditionalAttack(Source damageSource, const UnitList& targetUnitList) {
  const UnitList living = Living(targetUnitList);
  if (!living.empty()) JudgeForAdditionalAttack(damageSource, RandomTool::PickupAtRandom(living));
}

void GeneralUnitController::NoteDamageForRecovery(float damage) {
  if (condition.HasUnitState<AttackRecoveryUnitState>()) attackRecoveryPoint = std::max(attackRecoveryPoint, damage);
}

void GeneralUnitController::PopupDeath() { UnitFigures::OnFallen.Dispatch(*this); }

void GeneralUnitController::PopupCounter() { UnitFigures::OnCounters.Dispatch(*this); }

void GeneralUnitController::PopupAdditionalAttack() { UnitFigures::OnAttacksAgain.Dispatch(*this); }

void GeneralUnitController::PopupAttackMiss() {
  if (popupPointController) UnitFigures::OnMissed.Dispatch(*this, PopupPointTarget->WorldPosition());
}

}  // namespace Lumo
