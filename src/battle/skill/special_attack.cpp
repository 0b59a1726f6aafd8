/*
 * Loads a skill for one user and works out from its effects how it is to be presented.
 * SetSkillData has to run first, because it builds the driver that SelectTargets and
 * SkillEffectTriggering hand their work to. Choosing targets fills the effects' own target lists,
 * which AllTargets and DamageTargets then read. The driver and this component share one effect
 * list, so both see the same targets.
 */
#include "battle/skill/special_attack.h"

#include "base/seq.h"
#include "battle/data/skill_data.h"
#include "battle/effect/cure_effects.h"
#include "battle/effect/damage_effects.h"
#include "battle/effect/state_skill_effect.h"
#include "battle/skill/skill_use_controller.h"
#include "battle/state/state_families.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {
namespace {

// A damage effect that is aimed at other units.
bool IsStrike(const Shared<SkillEffect>& effect) { return effect->Is<DamageSkillEffect>() && effect->targetNum >= 1; }

template <class Effect>
bool HasEffect(const SharedList<SkillEffect>& effects) {
  return seq::Any(effects, [](const Shared<SkillEffect>& effect) { return effect->Is<Effect>(); });
}

template <class State>
bool GivesState(const SharedList<SkillEffect>& effects) {
  return seq::Any(effects, [](const Shared<SkillEffect>& effect) {
    const auto giver = effect.As<StateSkillEffect>();
    // An effect that gives no state fails the cast and is passed over.
    return giver && giver->unitState->Is<State>();
  });
}

}  // namespace

void SpecialAttack::SetSkillData(const SkillData& skillData, const UnitRef& userUnit, const BattleKind* battleKind,
                                 const Ref<SkillUseController>& skillUseCtr) {
  skillName = skillData.name;
  skillLevel = skillData.skillLevel;
  skillMstId = skillData.skillId;
  coolTime = skillData.coolTime;
  hitEffect = skillData.hitEffect;
  skillUseController = skillUseCtr;
  skillEffectDriver =
      MakeShared<SkillEffectDriver>(userUnit, skillData.skillEffects, StateSource::SpecialAttack, battleKind);
  // The list must be in place before the two Decide methods below, which read it, as must
  // cutinPrefabName.
  SkillEffectList = skillEffectDriver->skillEffectList;
  isGrandSkill = skillData.isGrandSkill;
  cutinPrefabName = skillData.cutinPrefabName;
  animationPrefabName = skillData.animationPrefabName;
  voiceCueName = skillData.voiceCueName;
  playType = DecidePlayType();
  effectType = DecideEffectType();
  // A cut-in hides how many units are struck, so this flag records it: one strike at three targets
  // makes it false. Other play types leave the flag as it was.
  if (playType == SkillPlayType::CutinSkill)
    isSingleHit =
        !seq::Any(SkillEffectList, [](const auto& effect) { return IsStrike(effect) && effect->targetNum > 1; });
}

SpecialAttack::SkillPlayType SpecialAttack::DecidePlayType() const {
  // A cut-in takes precedence over any count of targets. Otherwise the first strike decides, so a
  // strike at one unit followed by one at three is still SingleTargetSkill.
  if (!cutinPrefabName.empty()) return SkillPlayType::CutinSkill;
  const auto strike = seq::Find(SkillEffectList, IsStrike);
  if (!strike) return SkillPlayType::UndamagingSkill;
  return strike->targetNum == 1 ? SkillPlayType::SingleTargetSkill : SkillPlayType::MultiTargetSkill;
}

SpecialAttack::SkillEffectType SpecialAttack::DecideEffectType() const {
  // The order sets the priority: a skill that both damages and strengthens is DamageType. Unlike
  // the play type, this also counts damage effects with a targetNum of 0, so a skill can be
  // UndamagingSkill and DamageType at once.
  if (HasEffect<DamageSkillEffect>(SkillEffectList)) return SkillEffectType::DamageType;
  if (HasEffect<RecoverySkillEffect>(SkillEffectList) || HasEffect<RevivalSkillEffect>(SkillEffectList))
    return SkillEffectType::RecoveryType;
  if (GivesState<PositiveUnitState>(SkillEffectList)) return SkillEffectType::BuffType;
  return GivesState<NegativeUnitState>(SkillEffectList) ? SkillEffectType::DebuffType : SkillEffectType::None;
}

UnitList SpecialAttack::SelectTargets(const UnitList& allyUnits, const UnitList& enemyUnits) {
  return skillEffectDriver->SelectTargets(allyUnits, enemyUnits);
}

SpecialAttackResultData SpecialAttack::SkillEffectTriggering(GeneralUnitController& skillUser,
                                                             BattleDamageCalculator& damageCalculator) {
  // A conversion among the effects loads another skill, and with it another driver.
  const Shared<SkillEffectDriver> running = skillEffectDriver;
  // The local handle keeps the first driver alive until its Triggering returns, even if the member
  // has been replaced by then.
  return running->Triggering(skillUser, Firing(damageCalculator));
}

SkillFiring SpecialAttack::Firing(BattleDamageCalculator& damageCalculator) {
  return {damageCalculator, this, DamageMagnification, skillHitEffectObj, SkillHitEffectPositionObjName};
}

SpecialAttack::SkillDamageType SpecialAttack::CheckSkillDmgType() const {
  // The first effect that matches in list order settles the type, so a skill with physical and
  // then peculiar damage counts as Physical.
  for (const auto& effect : SkillEffectList) {
    if (effect->Is<DmgPhysicalSkillEffect>()) return SkillDamageType::Physical;
    if (effect->Is<DmgPeculiarSkillEffect>()) return SkillDamageType::Peculiar;
  }
  return SkillDamageType::None;
}

UnitList SpecialAttack::AllTargets() const {
  UnitList targets;
  for (const auto& effect : SkillEffectList) seq::Append(targets, effect->targetUnitList);
  // A unit aimed at by several effects is listed once.
  return seq::Distinct(targets);
}

UnitList SpecialAttack::DamageTargets() const {
  // The last strike counts here, whereas DecidePlayType goes by the first. Without a strike the
  // list is empty.
  const auto strike = seq::FindLast(SkillEffectList, IsStrike);
  return strike ? strike->targetUnitList : UnitList();
}

}  // namespace Lumo
