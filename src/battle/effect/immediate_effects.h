// The effects that act once and leave no state of their own: on cool-downs, on the turns of buffs, on units under a
// death sentence, on units that already have an ailment, and on the user's own skills.
#pragma once

#include "battle/effect/skill_effect.h"
#include "battle/state/unit_states.h"

namespace Lumo {

LUMO_EFFECT_VARIANT(ImmediateBuffSkillEffect, SkillEffect, "");
LUMO_EFFECT_VARIANT(ImmediateDebuffSkillEffect, SkillEffect, "");

class ImmDwnCoolTimeSkillEffect : public ImmediateBuffSkillEffect {
  LUMO_EFFECT_CLASS(ImmDwnCoolTimeSkillEffect, ImmediateBuffSkillEffect, "IMM_DWN_COOL_TIME");
  TargetSideType TargetSide() const override { return TargetSideType::Ally; }
  UnitList Triggering(GeneralUnitController& skillUser) override;
  UnitList Triggering(GeneralUnitController& skillUser, const SkillFiring& firing) override;

  float downSeconds = record->effectValue;

 private:
  Ref<SpecialAttack> triggeredSpecialAttack;  // keeps its fresh cool-down
};

class ImmUpCoolTimeSkillEffect : public ImmediateDebuffSkillEffect {
  LUMO_EFFECT_CLASS(ImmUpCoolTimeSkillEffect, ImmediateDebuffSkillEffect, "IMM_UP_COOL_TIME");
  UnitList Triggering(GeneralUnitController& skillUser) override;
  UnitList Triggering(GeneralUnitController& skillUser, const SkillFiring& firing) override;

  float upSeconds = record->effectValue;
};

class ImmDwnBuffTurnSkillEffect : public ImmediateDebuffSkillEffect {
  LUMO_EFFECT_CLASS(ImmDwnBuffTurnSkillEffect, ImmediateDebuffSkillEffect, "IMM_DWN_BUFF_TURN");
  virtual BuffTargetType buffTargetType() const { return BuffTargetType::None; }
  UnitList Triggering(GeneralUnitController& skillUser) override;
  UnitList Triggering(GeneralUnitController& skillUser, const SkillFiring& firing) override;

  float downTurn = record->effectValue;
};

class ImmDwnBuffTurnPhysicalSkillEffect : public ImmDwnBuffTurnSkillEffect {
  LUMO_EFFECT_CLASS(ImmDwnBuffTurnPhysicalSkillEffect, ImmDwnBuffTurnSkillEffect, "IMM_DWN_BUFF_TURN_PHYSICAL");
  BuffTargetType buffTargetType() const override { return BuffTargetType::Physical; }
};

class ImmDwnBuffTurnPeculiarSkillEffect : public ImmDwnBuffTurnSkillEffect {
  LUMO_EFFECT_CLASS(ImmDwnBuffTurnPeculiarSkillEffect, ImmDwnBuffTurnSkillEffect, "IMM_DWN_BUFF_TURN_PECULIAR");
  BuffTargetType buffTargetType() const override { return BuffTargetType::Peculiar; }
};

// Carries out a death sentence at once.
class ImmSuddenDeathSkillEffect : public SkillEffect {
  LUMO_EFFECT_CLASS(ImmSuddenDeathSkillEffect, SkillEffect, "IMM_SUDDEN_DEATH");
  AffectUnitLifeType AffectUnitLife() const override { return AffectUnitLifeType::Kill; }
  UnitList Triggering(GeneralUnitController& skillUser) override;

  float probability = record->probability;

 protected:
  UnitList ChooseTargets(const UnitList& side, const UnitRef& userUnit) const override;
};

// Adds a second ailment to units that have a first one, which stays.
class AddStateSkillEffect : public SkillEffect {
  LUMO_EFFECT_CLASS(AddStateSkillEffect, SkillEffect, "");
  virtual const StateClass& targetStateType() const = 0;
  virtual std::string addStateType() const = 0;
  UnitList Triggering(GeneralUnitController& skillUser) override;

  int addTurnNum = record->effectTurn;
  float addRatio = record->probability;

 protected:
  UnitList ChooseTargets(const UnitList& side, const UnitRef& userUnit) const override;
};

// clang-format off
#define ADD_STATE(Name, key, Held, added)                                          \
  LUMO_EFFECT_VARIANT(Name, AddStateSkillEffect, key,                              \
      const StateClass& targetStateType() const override { return Held::kClass; }  \
      std::string addStateType() const override { return added; })
ADD_STATE(ParalysisToPoisonSkillEffect, "PARALYSIS_TO_POISON", ParalysisUnitState, "POISON");
ADD_STATE(BurnToParalysisSkillEffect,   "BURN_TO_PARALYSIS",   BurnUnitState,      "PARALYSIS");
ADD_STATE(StunToPoisonSkillEffect,      "STUN_TO_POISON",      StunUnitState,      "POISON");
ADD_STATE(PoisonToSilenceSkillEffect,   "POISON_TO_SILENCE",   PoisonUnitState,    "SILENCE");
#undef ADD_STATE
// clang-format on

// Replaces one of the user's special attacks by another skill, as the skills' rules allow. It counts as acting on no
// unit.
class ConvertSkillEffect : public SkillEffect {
  LUMO_EFFECT_CLASS(ConvertSkillEffect, SkillEffect, "CONVERT");
  UnitList Triggering(GeneralUnitController& skillUser) override;

  SkillEffectData::ConvertCategory category = record->convertCategory;
  int beforeSkillMstId = record->beforeConvert;
  int afterSkillMstId = record->afterConvert;

 protected:
  UnitList ChooseTargets(const UnitList&, const UnitRef& userUnit) const override { return {userUnit}; }
};

}  // namespace Lumo
