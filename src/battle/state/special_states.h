// The unit states that have logic or numbers of their own, beyond the traits of their class.
#pragma once

#include "battle/state/state_families.h"

namespace Lumo {

// A state that costs its holder a percentage of its maximum HP at the start of each turn.
class IStateDamage {
 public:
  // GetStateDamageRatio finds this interface by dynamic_cast on each held state and adds the
  // results up, so poison at 25 and burn at 20 cost 45 percent together.
  virtual float DamageRatio() const = 0;

 protected:
  // Protected and not virtual: a state cannot be deleted through this interface, only through its
  // own class tree.
  ~IStateDamage() = default;
};

// clang-format off
class PoisonUnitState : public AbnormalityUnitState, public IStateDamage {
  LUMO_STATE_CLASS(PoisonUnitState, AbnormalityUnitState, "POISON",
      .Icon("poison").Chance(Param::PoisonProbability, Param::AddPoisonProbability)
      .Loop("eff_Cond_Poison_01", "eff_Cond_Poison_02", EffectPosition::Head));
  // A fixed share of maximum HP. The state's effectValue has no say in it, unlike in the field
  // versions below.
  float DamageRatio() const override { return 25; }
};

class BurnUnitState : public AbnormalityUnitState, public IStateDamage {
  LUMO_STATE_CLASS(BurnUnitState, AbnormalityUnitState, "BURN",
      .Icon("burn").Chance(Param::BurnProbability, Param::AddBurnProbability)
      .Loop("eff_Cond_Burn_01", "eff_Cond_Burn_02", EffectPosition::Body));
  float DamageRatio() const override { return 20; }
};

// A battlefield rule whose strength comes from the skill data. As a FieldUnitState it starts with
// MergeRule::Ignore.
class FieldPoisonUnitState : public FieldUnitState, public IStateDamage {
  LUMO_STATE_CLASS(FieldPoisonUnitState, FieldUnitState, "FLD_POISON", );
  float DamageRatio() const override { return effectValue; }
};

class FieldBurnUnitState : public FieldUnitState, public IStateDamage {
  LUMO_STATE_CLASS(FieldBurnUnitState, FieldUnitState, "FLD_BURN", );
  float DamageRatio() const override { return effectValue; }
};

// Stops its holder in two ways, through the CannotAct flag and through the text that marks skills
// as unusable. At 100 percent the waking hit gains the whole of the attacker's attack.
class SleepUnitState : public AbnormalityUnitState {
  LUMO_STATE_CLASS(SleepUnitState, AbnormalityUnitState, "SLEEP",
      .Icon("sleep").Chance(Param::SleepProbability, Param::AddSleepProbability)
      .Loop("eff_Cond_sleep_01", "eff_Cond_sleep_02", EffectPosition::Head)
      .Raises(Flag::CannotAct).StopsSkills("睡眠").Percent(100));
  // The share of the attacker's attack that is added to the hit that wakes the sleeper.
  float DamageRatio() const { return Class().percent; }
};

// Rolls again at every refresh whether the holder's damage is halved.
class DarknessUnitState : public AbnormalityUnitState {
  LUMO_STATE_CLASS(DarknessUnitState, AbnormalityUnitState, "DARKNESS",
      .Icon("darkness").Chance(Param::DarknessProbability, Param::AddDarknessProbability)
      .Loop("eff_Cond_Fear_01", "eff_Cond_Fear_02", EffectPosition::Face));
  // The chance, in percent, that one refresh applies the cut. The roll is made in
  // EffectToCondition, so an extra Refresh draws a new number and can change the outcome.
  static constexpr float downPercent = 30;
  // Percentage points added to AllGivDamageCut.
  static constexpr float downDamageRatio = 50;
  void EffectToCondition(UnitCondition& condition) const override;
};

// Carries a reference to one unit besides the usual traits, which is why it needs a merge of its
// own: the default merge rules deal with turns and values.
class ProvokeUnitState : public AbnormalityUnitState {
  LUMO_STATE_CLASS(ProvokeUnitState, AbnormalityUnitState, "PROVOKE",
      .Icon("provoke").Chance(Param::ProvokeProbability, Param::AddProvokeProbability)
      .Loop("eff_Cond_Provoke_01", "eff_Cond_Provoke_02", EffectPosition::Face));
  UnitRef attackTargetUnit;

 protected:
  bool Absorb(const UnitState& other) override;
};

// A death sentence: it strikes at the start of the holder's turn when one turn is left.
class SuddenDeathUnitState : public AbnormalityUnitState {
  LUMO_STATE_CLASS(SuddenDeathUnitState, AbnormalityUnitState, "SUDDEN_DEATH",
      .Icon("suddenDeath").Chance(Param::SuddenDeathProbability, Param::AddSuddenDeathProbability));
  // Reads remainingTurn, so it must run after the turns have been counted down, as PassingTurn
  // does.
  void EffectToCondition(UnitCondition& condition) const override;

 protected:
  // Keeps the shorter countdown of the two.
  bool Absorb(const UnitState& other) override;
};

// Writes twice: the percentage to MaxHp through its traits, then the same bonus in HP points,
// worked out from the holder's base HP, to AddingHp.
class UpHpRatioUnitState : public UpHpUnitState {
  LUMO_STATE_CLASS(UpHpRatioUnitState, UpHpUnitState, "UP_HP_RATIO", .Icon("upHp").Ratio(Param::MaxHp));
  void EffectToCondition(UnitCondition& condition) const override;
};

// Writes no number into the condition. GetBlockDamageRatio asks each held block directly and rolls
// for it.
class BlockUnitState : public BuffUnitState {
  LUMO_STATE_CLASS(BlockUnitState, BuffUnitState, "BLOCK",
      .Icon("block").Holder(HolderTest::AttributeTribe).Loop("eff_Cond_Protection_01", "", EffectPosition::None));
  float BlockSuccessRatio() const { return effectValue; }
  // Percent taken off by one successful block. Several successes compound, each on what is left:
  // two give 75, not 100.
  float DamageDownRatio() const { return 50; }
};

// A hit counter that answers only to attackers of its effectAttribute, unless the caller of
// InvalidDamageCount names a counter class, in which case the class alone decides.
class InvalidDmgAttributeCountUnitState : public InvalidDamageCountUnitState {
  LUMO_STATE_CLASS(InvalidDmgAttributeCountUnitState, InvalidDamageCountUnitState, "INVALID_DMG_ATTRIBUTE_COUNT", );
  UnitAttribute Attribute() const { return effectAttribute; }
};

// Its attribute and tribe filters name the targets that the holder prefers.
class PriorityConditionUnitState : public PriorityTargetUnitState {
  LUMO_STATE_CLASS(PriorityConditionUnitState, PriorityTargetUnitState, "PRIORITY_CONDITION", );
  float PriorityRatio() const { return effectValue; }
};

// Counted, so a reload of permanent passive skills does not renew it. The value is a percentage
// that the getter turns into a factor: 30 gives 0.3.
class GutsUnitState : public PositiveUnitState {
  LUMO_STATE_CLASS(GutsUnitState, PositiveUnitState, "GUTS", .Icon("guts").Counted());
  float RestHpCoefficient() const { return effectValue / 100; }
};

// Works with two separate percentages: the class trait sets the HP level that triggers it, and
// effectValue sets how much it heals.
class AutoRecoveryUnitState : public PositiveUnitState {
  LUMO_STATE_CLASS(AutoRecoveryUnitState, PositiveUnitState, "AUTO_RECOVERY",
      .Icon("recovery").Merges(MergeRule::KeepLarger).Counted().Percent(50));
  // The percentage of maximum HP at or below which it heals.
  float InvokeRatio() const { return Class().percent; }
  float RecoveryRatio() const { return effectValue; }
};

// Names no parameter in its traits, because the override writes the entry itself, as a fraction
// instead of a percentage.
class ContinueRecoveryUnitState : public PositiveUnitState {
  LUMO_STATE_CLASS(ContinueRecoveryUnitState, PositiveUnitState, "CONTINUE_RECOVERY", .Icon("recovery"));
  void EffectToCondition(UnitCondition& condition) const override;
};

// The traits do the writing; the override only holds it back while recovery from this state's
// source is blocked.
class AttackRecoveryUnitState : public PositiveUnitState {
  LUMO_STATE_CLASS(AttackRecoveryUnitState, PositiveUnitState, "ATTACK_RECOVERY",
      .Icon("recovery").Ratio(Param::AttackRecovery).Merges(MergeRule::KeepLarger));
  void EffectToCondition(UnitCondition& condition) const override;
};

// Follows the same pattern as the attack version: blocked recovery leaves DefeatRecovery without
// this state's share, while the state itself stays on the holder and its turns go on.
class DefeatRecoveryUnitState : public PositiveUnitState {
  LUMO_STATE_CLASS(DefeatRecoveryUnitState, PositiveUnitState, "DEFEAT_RECOVERY",
      .Icon("recovery").Ratio(Param::DefeatRecovery).Merges(MergeRule::KeepLarger));
  void EffectToCondition(UnitCondition& condition) const override;
};

// Writes nothing. Recovery states consult it through IsRecoveryBlocked while they take effect, so
// its place in the state list does not matter.
class InvalidRecoveryUnitState : public NegativeUnitState {
  LUMO_STATE_CLASS(InvalidRecoveryUnitState, NegativeUnitState, "INVALID_RECOVERY", );
  // Judges by where the recovery came from, not by its kind: a leader skill's recovery is blocked,
  // one from a special ability is not.
  bool IsTargetSourceType(SourceType sourceType) const { return IsBlockableSource(sourceType); }
};
// clang-format on

}  // namespace Lumo
