// One skill, loaded for one user: how it is presented, and the driver that chooses its targets and applies its effects.
#pragma once

#include "battle/data/hit_effect.h"
#include "battle/effect/skill_effect_driver.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class SkillUseController;
struct SkillData;

class SpecialAttack : public Component {
 public:
  enum class SkillPlayType { None, CutinSkill, MultiTargetSkill, SingleTargetSkill, UndamagingSkill };
  enum class SkillEffectType { None, DamageType, RecoveryType, BuffType, DebuffType };
  enum class SkillDamageType { None, Physical, Peculiar };

  void SetSkillData(const SkillData& skillData, const UnitRef& userUnit, const BattleKind* battleKind,
                    const Ref<SkillUseController>& skillUseCtr);
  // The allies are the user's own side.
  UnitList SelectTargets(const UnitList& allyUnits, const UnitList& enemyUnits);
  SpecialAttackResultData SkillEffectTriggering(GeneralUnitController& skillUser,
                                                BattleDamageCalculator& damageCalculator);
  // What its effects are handed as it fires.
  SkillFiring Firing(BattleDamageCalculator& damageCalculator);
  SkillDamageType CheckSkillDmgType() const;
  // Null before a skill is loaded.
  UnitRef UserUnit() const { return skillEffectDriver ? skillEffectDriver->userUnit : nullptr; }

  // Once the targets are chosen: those of all effects, and those of the last damage effect that aims at other units.
  UnitList AllTargets() const;
  UnitList DamageTargets() const;

  std::string skillName;
  int skillLevel = 0;  // from 1 for a rarity-break skill
  int skillMstId = 0;
  float coolTime = 0;
  HitEffectKind hitEffect{};
  bool isGrandSkill = false;
  std::string cutinPrefabName;
  std::string animationPrefabName;
  std::string voiceCueName;
  Ref<SkillUseController> skillUseController;  // an enemy's slot
  SkillPlayType playType{};
  SkillEffectType effectType{};
  SharedList<SkillEffect> SkillEffectList;
  Shared<SkillEffectDriver> skillEffectDriver;
  ui::Node skillHitEffectObj;
  std::string SkillHitEffectPositionObjName;
  bool isSingleHit = true;
  int DamageMagnification = 100;  // percent

 private:
  SkillPlayType DecidePlayType() const;
  SkillEffectType DecideEffectType() const;
};

}  // namespace Lumo
