// The effects that help the user's own side: cures, healing, revival and summons.
#pragma once

#include "battle/effect/skill_effect.h"
#include "battle/state/unit_states.h"

namespace Lumo {

// Splits each effect on the user's own side into a choice of units and an action on them. Bases
// hold the shared steps, and subclasses fill in a detail such as the state class to remove, the HP
// to come back with or the place to summon from. The record's effectValue changes meaning from
// class to class: it may be a percentage, an HP amount or a position.
class CureSkillEffect : public SkillEffect {
  LUMO_EFFECT_CLASS(CureSkillEffect, SkillEffect, "");
  TargetSideType TargetSide() const override { return TargetSideType::Ally; }
};

// One class serves both to pick and to cure: a unit qualifies by having a state of
// targetStateType(), and Triggering removes that same class from it.
class CureStateSkillEffect : public CureSkillEffect {
  LUMO_EFFECT_CLASS(CureStateSkillEffect, CureSkillEffect, "");
  // The class that is removed, with everything below it.
  virtual const StateClass& targetStateType() const = 0;
  bool IsTarget(const GeneralUnitController& target) const;
  UnitList Triggering(GeneralUnitController& skillUser) override;

 protected:
  UnitList ChooseTargets(const UnitList& side, const UnitRef& userUnit) const override;
};

// clang-format off
#define CURE(Name, key, State) \
  LUMO_EFFECT_VARIANT(Name, CureStateSkillEffect, key, const StateClass& targetStateType() const override { return State::kClass; })
CURE(CurePoisonSkillEffect,       "CURE_POISON",        PoisonUnitState);
CURE(CureBurnSkillEffect,         "CURE_BURN",          BurnUnitState);
CURE(CureStunSkillEffect,         "CURE_STUN",          StunUnitState);
CURE(CureSilenceSkillEffect,      "CURE_SILENCE",       SilenceUnitState);
CURE(CureParalysisSkillEffect,    "CURE_PARALYSIS",     ParalysisUnitState);
CURE(CureDarknessSkillEffect,     "CURE_DARKNESS",      DarknessUnitState);
CURE(CureSleepSkillEffect,        "CURE_SLEEP",         SleepUnitState);
CURE(CureCharmSkillEffect,        "CURE_CHARM",         CharmUnitState);
CURE(CureMadnessSkillEffect,      "CURE_MADNESS",       MadnessUnitState);
CURE(CureProvokeSkillEffect,      "CURE_PROVOKE",       ProvokeUnitState);
CURE(CureSuddenDeathSkillEffect,  "CURE_SUDDEN_DEATH",  SuddenDeathUnitState);
CURE(CureDeepDarknessSkillEffect, "CURE_DEEP_DARKNESS", DeepDarknessUnitState);
// Names a broader class, so one removal covers the states derived from it, and having one of them
// is enough to be a target.
CURE(CureAllStateSkillEffect,     "CURE_ALL_STATE",     AbnormalityUnitState);
CURE(CureAllDebuffSkillEffect,    "CURE_ALL_DEBUFF",    DebuffUnitState);
#undef CURE
// clang-format on

class RecoverySkillEffect : public CureSkillEffect {
  LUMO_EFFECT_CLASS(RecoverySkillEffect, CureSkillEffect, "RECOVERY");
  UnitList Triggering(GeneralUnitController& skillUser) override;

  // A percentage of the target's maximum HP, to which the user's recovery bonus is added: 20 with
  // a bonus of 10 heals 30 percent.
  float recoveryRatio = record->effectValue;

 protected:
  // The hurt before the unhurt, and the lowest HP first.
  UnitList ChooseTargets(const UnitList& side, const UnitRef& userUnit) const override;
};

// Keeps the choice and the revival in common; a subclass says how much HP a unit returns with. A
// user under InvalidRevivalUnitState raises nobody.
class RevivalSkillEffect : public CureSkillEffect {
  LUMO_EFFECT_CLASS(RevivalSkillEffect, CureSkillEffect, "");
  AffectUnitLifeType AffectUnitLife() const override { return AffectUnitLifeType::Revive; }
  UnitList Triggering(GeneralUnitController& skillUser) override;

 protected:
  UnitList ChooseTargets(const UnitList& side, const UnitRef& userUnit) const override;
  // May hold a fraction, as Triggering rounds it up: 300.3 becomes 301.
  virtual float RevivedHp(const GeneralUnitController& target) const = 0;
};

class RevivalFixedSkillEffect : public RevivalSkillEffect {
  LUMO_EFFECT_CLASS(RevivalFixedSkillEffect, RevivalSkillEffect, "REVIVAL_FIXED");
  float recoverFixed = record->effectValue;

 protected:
  float RevivedHp(const GeneralUnitController&) const override { return recoverFixed; }
};

class RevivalRatioSkillEffect : public RevivalSkillEffect {
  LUMO_EFFECT_CLASS(RevivalRatioSkillEffect, RevivalSkillEffect, "REVIVAL_RATIO");
  // A percentage of maximum HP: 50 brings a unit back with half.
  float recoverRatio = record->effectValue;

 protected:
  float RevivedHp(const GeneralUnitController& target) const override;
};

// Brings fallen units back at full HP, one after another.
class SummonSkillEffect : public CureSkillEffect {
  LUMO_EFFECT_CLASS(SummonSkillEffect, CureSkillEffect, "SUMMON");
  // The gap between two units in seconds; the delays add up, so the third unit starts at 0.6.
  static constexpr float TimeDifferenceSecconds = 0.2f;
  AffectUnitLifeType AffectUnitLife() const override { return AffectUnitLifeType::Summon; }
  UnitList Triggering(GeneralUnitController& skillUser) override;

 protected:
  UnitList ChooseTargets(const UnitList& side, const UnitRef& userUnit) const override;
};

// Differs from its base only in the choice, which goes by position and ignores targetNum; the
// timing and the check for fallen units are inherited.
class SummonOneSkillEffect : public SummonSkillEffect {
  LUMO_EFFECT_CLASS(SummonOneSkillEffect, SummonSkillEffect, "SUMMON_ONE");
  // Here effectValue is no amount but a place, compared with the position in the unit's data.
  int targetPosition = ToInt(record->effectValue);

 protected:
  UnitList ChooseTargets(const UnitList& side, const UnitRef& userUnit) const override;
};

}  // namespace Lumo
