// The abstract classes of the unit-state tree. Each names the traits that all classes below it start with.
#pragma once

#include "base/math.h"
#include "battle/state/unit_state.h"

namespace Lumo {

// The sources whose good states a blocker keeps out. Music, special abilities and campaigns get through.
constexpr bool IsBlockableSource(StateSource source) {
  using enum StateSource;
  // Shared by InvalidPositiveUnitState and InvalidRecoveryUnitState, so a source added here is
  // blocked by both.
  return source == SpecialAttack || source == PassiveSkill || source == LeaderSkill || source == SupportCard;
}

// clang-format off
#define FAMILY(Name, Parent, traits) class Name : public Parent { LUMO_STATE_FAMILY(Name, Parent, traits); };

// ---- The two halves

class PositiveUnitState : public UnitState {
  // Which half a class stands under has effects of its own: DownBuffTurn shortens positive states
  // only, and AddUnitState marks negative ones from a special attack as retort targets.
  LUMO_STATE_FAMILY(PositiveUnitState, UnitState, );
  using BuffTargetType = Lumo::BuffTargetType;
  // None means the state is not tied to one kind of damage. DownBuffTurn for Physical therefore
  // passes over a buff of kind None.
  BuffTargetType BuffTarget() const { return Class().attackKind; }
};

FAMILY(NegativeUnitState, UnitState, )
FAMILY(BuffUnitState, PositiveUnitState, .Merges(MergeRule::KeepLarger))

class DebuffUnitState : public NegativeUnitState {
  // Starts every debuff with KeepLarger in place of adding turns. Ailments hang directly under
  // NegativeUnitState and do not get this rule.
  LUMO_STATE_FAMILY(DebuffUnitState, NegativeUnitState, .Merges(MergeRule::KeepLarger));
  using DebuffTargetType = BuffTargetType;
  DebuffTargetType DebuffTarget() const { return Class().attackKind; }
};

// ---- Ailments, and what inflicts or keeps out other states

class AbnormalityUnitState : public NegativeUnitState {
  // The holder must match the attribute, tribe and character filters. A merge also hands on the
  // retort mark, so renewing an ailment still provokes the enemy AI.
  LUMO_STATE_FAMILY(AbnormalityUnitState, NegativeUnitState,
      .Holder(HolderTest::AttributeTribeCharacter).MergesRetort());
  // The first condition belongs to the unit that would receive the ailment, the second to the unit
  // that gives it. Either may be null and then adds nothing.
  float GetProbability(const UnitCondition* condition, const UnitCondition* skillUser) const override;
};

// Sits on the attacker and does not harm its holder: GetCauseStateList turns it into a separate
// ailment for the target.
class CauseNegativeUnitState : public PositiveUnitState {
  LUMO_STATE_FAMILY(CauseNegativeUnitState, PositiveUnitState,
      .Holder(HolderTest::AttributeTribeCharacter).Merges(MergeRule::KeepLarger));
  // Turns that the inflicted ailment lasts, whatever the duration of this state.
  static constexpr int EffectTurn = 1;
  // When set, GetCauseStateList leaves the state out unless it is asked on behalf of a normal
  // attack.
  bool OnlyNormalAttack() const { return Class().onlyNormalAttack; }
  // Reads through the target pointer, which is null by default, so each concrete class must set it
  // with Against. The key is what the factory uses to create the ailment.
  std::string causeStateType() const { return std::string(Class().target->key); }
  // A new ailment to offer to the unit that was hit; this state's value is its chance.
  Shared<UnitState> GetCauseState() const;
};

// Immunity to one class of state and to everything below it, since isInvalidUnitState compares
// with Is and not IsExactly. Unlike the blockers of positive states, it takes no account of the
// source.
class InvalidNegativeUnitState : public PositiveUnitState {
  LUMO_STATE_FAMILY(InvalidNegativeUnitState, PositiveUnitState, .Icon("resistant"));
  // Needs Against in the concrete class, or there is no target to refer to.
  const StateClass& TargetStateType() const { return *Class().target; }
};

FAMILY(InvalidTargetUnitState, PositiveUnitState, )

class InvalidPositiveUnitState : public NegativeUnitState {
  // Sits on a unit as a negative state and refuses good states offered to it. States already held
  // are not touched.
  LUMO_STATE_FAMILY(InvalidPositiveUnitState, NegativeUnitState, );
  bool IsTargetUnitState(const UnitState& state) const {
    // Both tests must pass: a matching buff from a support card is refused, while the same buff
    // from a special ability gets through.
    return IsBlockableSource(state.source) && state.Is(*Class().target);
  }
};

// Being below InvalidPositiveUnitState, these classes take part in isInvalidUnitState with no code
// of their own.
FAMILY(CancelInvalidNegativeUnitState, InvalidPositiveUnitState, )

class InvalidDamageCountUnitState : public PositiveUnitState {
  // A supply of hits to cancel. Counted keeps a reload of permanent passive skills from refilling
  // it.
  LUMO_STATE_FAMILY(InvalidDamageCountUnitState, PositiveUnitState, .Icon("invincible").Counted());
  // The count is kept in effectValue, the same field that holds percentages in other states, so
  // code that scales effectValue would change the number of hits.
  int RemainingCount() const { return ToInt(effectValue); }
  // Accepts zero and below; UnitCondition::InvalidDamageCount removes the state once that happens.
  void SetRemainingCount(int count) { effectValue = static_cast<float>(count); }

 protected:
  // Replaces the default merge: the counts are compared, not added, so 3 and 5 make 5.
  bool Absorb(const UnitState& other) override;
};

// ---- Stats
FAMILY(UpAttackUnitState, BuffUnitState, .Icon("upAtk").Holder(HolderTest::AttributeTribeCharacter))
FAMILY(DownAttackUnitState, DebuffUnitState,
       .Icon("downAtk").Holder(HolderTest::AttributeTribeCharacter).Subtracts().MergesRetort())
FAMILY(UpDefenceUnitState, BuffUnitState, .Icon("upDef").Holder(HolderTest::AttributeTribeCharacter))
FAMILY(DownDefenceUnitState, DebuffUnitState,
       .Icon("downDef").Holder(HolderTest::AttributeTribeCharacter).Subtracts().MergesRetort())
FAMILY(UpSpeedUnitState, BuffUnitState, .Icon("upSpd").Holder(HolderTest::AttributeTribeCharacter))
FAMILY(DownSpeedUnitState, DebuffUnitState,
       .Icon("downSpd").Holder(HolderTest::AttributeTribeCharacter).Subtracts().MergesRetort())
FAMILY(UpCriticalRateUnitState, BuffUnitState, .Icon("upCtr").Holder(HolderTest::AttributeTribeCharacter))
FAMILY(DownCriticalRateUnitState, DebuffUnitState,
       .Icon("downCtr").Holder(HolderTest::AttributeTribeCharacter).Subtracts().MergesRetort())
FAMILY(UpCriticalDamageUnitState, BuffUnitState, .Icon("upCtd").Holder(HolderTest::AttributeTribeCharacter))
FAMILY(DownCriticalDamageUnitState, DebuffUnitState,
       .Icon("downCtd").Holder(HolderTest::AttributeTribeCharacter).Subtracts().MergesRetort())
FAMILY(UpHpUnitState, BuffUnitState, .Holder(HolderTest::AttributeTribeCharacter))
FAMILY(UpProbabilityUnitState, PositiveUnitState,
       .Icon("abnormal").Holder(HolderTest::AttributeTribeCharacter).Merges(MergeRule::KeepLarger))
FAMILY(DownProbabilityUnitState, BuffUnitState,
       .Icon("resistant").Holder(HolderTest::AttributeTribeCharacter).Subtracts())
FAMILY(UpRecoveryUnitState, BuffUnitState, .Icon("upRecovery").Holder(HolderTest::AttributeTribe))
FAMILY(DwnRecoveryUnitState, DebuffUnitState, .Icon("downRecovery").Subtracts())

// ---- Damage dealt and received
FAMILY(GiveDamageUpUnitState, BuffUnitState, .Icon("givDmgUp").Holder(HolderTest::AttributeCharacter).Filtered())
FAMILY(GiveDamageUpRatioUnitState, GiveDamageUpUnitState, )
FAMILY(GiveDamageUpFixedUnitState, GiveDamageUpUnitState, )
FAMILY(GiveDamageUpRatioLimitedUnitState, GiveDamageUpUnitState, .Limited())
FAMILY(GiveDamageUpFixedLimitedUnitState, GiveDamageUpUnitState, .Limited())
FAMILY(ReceiveDamageCutUnitState, BuffUnitState, .Icon("rcvDmgCut"))
FAMILY(ReceiveDamageUpUnitState, DebuffUnitState, .Icon("rcvDmgUp").MergesRetort())

// ---- States that count only for hits with a given number of targets. They write nothing: the damage rules read them.

class TargetNumGiveDamageUpUnitState : public BuffUnitState {
  LUMO_STATE_FAMILY(TargetNumGiveDamageUpUnitState, BuffUnitState, .Icon("givDmgUp"));
  // Set by TargetNum in the concrete class; 0 if it is left out.
  int ApplyTargetNum() const { return Class().targetNum; }
  // Tells the damage rules whether effectValue is a percentage or an amount of damage.
  ConditionValue ValueType() const { return Class().valueType; }
};

// The tree splits by value type first and by attack kind second, so a test against the ratio
// family also finds its physical and peculiar classes.
FAMILY(TargetNumGiveDamageUpRatioUnitState, TargetNumGiveDamageUpUnitState, .Counts(ConditionValue::Ratio))
FAMILY(TargetNumGiveDamageUpPhysicalRatioUnitState, TargetNumGiveDamageUpRatioUnitState, .Physical())
FAMILY(TargetNumGiveDamageUpPeculiarRatioUnitState, TargetNumGiveDamageUpRatioUnitState, .Peculiar())
FAMILY(TargetNumGiveDamageUpFixedUnitState, TargetNumGiveDamageUpUnitState, .Counts(ConditionValue::Fixed))
FAMILY(TargetNumGiveDamageUpPhysicalFixedUnitState, TargetNumGiveDamageUpFixedUnitState, .Physical())
FAMILY(TargetNumGiveDamageUpPeculiarFixedUnitState, TargetNumGiveDamageUpFixedUnitState, .Peculiar())

class TargetNumReceiveDamageCutUnitState : public BuffUnitState {
  LUMO_STATE_FAMILY(TargetNumReceiveDamageCutUnitState, BuffUnitState, .Icon("rcvDmgCut"));
  int ApplyTargetNum() const { return Class().targetNum; }
};

FAMILY(TargetNumReceiveDamageCutPhysicalUnitState, TargetNumReceiveDamageCutUnitState, .Physical())
FAMILY(TargetNumReceiveDamageCutPeculiarUnitState, TargetNumReceiveDamageCutUnitState, .Peculiar())

class TargetNumInvincibleUnitState : public PositiveUnitState {
  // Derives from PositiveUnitState and not BuffUnitState, so it does not pick up KeepLarger.
  LUMO_STATE_FAMILY(TargetNumInvincibleUnitState, PositiveUnitState, .Icon("invincible"));
  int ApplyTargetNum() const { return Class().targetNum; }
};

FAMILY(TargetNumInvinciblePhysicalUnitState, TargetNumInvincibleUnitState, .Physical())
FAMILY(TargetNumInvinciblePeculiarUnitState, TargetNumInvincibleUnitState, .Peculiar())

// ---- Extra damage: attached to a hit on a target with an ailment, or dealt as a second blow after the attack

class AttachDamageUnitState : public BuffUnitState {
  // Filtered means that the attribute and tribe filters describe the target of the hit, not the
  // holder.
  LUMO_STATE_FAMILY(AttachDamageUnitState, BuffUnitState, .Icon("addDamage").Filtered());
  const StateClass& TargetStateType() const { return *Class().target; }
  // Throws std::bad_optional_access if the class names no parameter, so each class below needs
  // Ratio or Fixed in its traits.
  ConditionParameter TargetParameterType() const { return Class().parameter.value(); }
  ConditionValue TargetValueType() const { return Class().valueType; }
};

// These two add no trait. The value type still has to come from the concrete class; the name Fixed
// does not set it.
FAMILY(AttachDmgRatioUnitState, AttachDamageUnitState, )
FAMILY(AttachDmgFixedUnitState, AttachDamageUnitState, )

class AdditionalDamageUnitState : public PositiveUnitState {
  // Carries the values of a second blow, which needs no ailment on the target. The filters here
  // choose the holder, the reverse of AttachDamageUnitState.
  LUMO_STATE_FAMILY(AdditionalDamageUnitState, PositiveUnitState,
      .Icon("addDamage").Holder(HolderTest::AttributeTribe).Merges(MergeRule::KeepLarger));
  using DamageCalcType = BuffTargetType;
  // The attack kind under a second name: it says how the extra blow is calculated.
  DamageCalcType DamageCalc() const { return BuffTarget(); }
};

// The Any and Critical families are siblings below the ratio family, so a test for one does not
// find the other, while a test for the parent finds both.
FAMILY(AddDmgRatioUnitState, AdditionalDamageUnitState, )
FAMILY(AddDmgRatioAnyUnitState, AddDmgRatioUnitState, )
FAMILY(AddDmgRatioCriticalUnitState, AddDmgRatioUnitState, )

// ---- Targeting, battlefield rules and invincibility
FAMILY(PriorityTargetUnitState, PositiveUnitState, .Merges(MergeRule::KeepLarger))
FAMILY(FieldUnitState, NegativeUnitState, .Merges(MergeRule::Ignore))
FAMILY(InvincibleUnitState, PositiveUnitState, .Icon("invincible"))

#undef FAMILY
// clang-format on

}  // namespace Lumo
