// The names of the numbers that unit states write into their holder's condition and the battle rules read back.
#pragma once

namespace Lumo {

// clang-format off
enum class ConditionParameter {
  // A name alone does not pick out a number: UnitCondition keys each one by name, ConditionValue
  // and target filter, and a missing entry reads as 0. BaseAttack is also the zero value that
  // StateClass::chance and addChance hold until Chance sets them.
  BaseAttack, NormalAttack, PhysicalAttack, PeculiarAttack,
  BaseDefence, NormalDefence, PhysicalDefence, PeculiarDefence,
  AllRcvDamageUp, NormalRcvDamageUp, PhysicalRcvDamageUp, PeculiarRcvDamageUp,
  BaseRcvDamageCut, AllRcvDamageCut, NormalRcvDamageCut, PhysicalRcvDamageCut, PeculiarRcvDamageCut,
  AttachRcvDamageCut,
  AllGivDamageUp, NormalGivDamageUp, PhysicalGivDamageUp, PeculiarGivDamageUp,
  AllGivDamageCut, NormalGivDamageCut, PhysicalGivDamageCut, PeculiarGivDamageCut, InvalidDefDamageCut,
  CriticalRate, BaseCriticalDamage, NormalCriticalDamage, PhysicalCriticalDamage, PeculiarCriticalDamage,
  // UP_HP_RATIO fills two of these: 20 percent on a base of 5000 HP writes 20 to MaxHp as a ratio
  // and 1000 to AddingHp as a fixed amount.
  Reflect, DwnReflectDmg, ReflectCutDmg, DwnCoolTime, MaxHp, AddingHp, Speed,
  CounterAttack, AdditionalAttack, DefectAttack, PriorityBoss, PriorityMinion,
  // A value of 10 goes into AttackRecovery or DefeatRecovery as a percentage, but into
  // ContinueRecovery as 0.1.
  Recovery, ContinueRecovery, DefeatRecovery, AttackRecovery, AutoRevival,
  // Looked up in the condition of the unit that receives the ailment, and added to the ailment's
  // own chance.
  PoisonProbability, ParalysisProbability, BurnProbability, DarknessProbability, SilenceProbability,
  ProvokeProbability, StunProbability, CharmProbability, MadnessProbability, SleepProbability, SuddenDeathProbability,
  DeepDarknessProbability,
  // The giver's side of the same sum: looked up in the condition of the skill's user.
  AddPoisonProbability, AddParalysisProbability, AddBurnProbability, AddDarknessProbability, AddSilenceProbability,
  AddProvokeProbability, AddStunProbability, AddCharmProbability, AddMadnessProbability, AddSleepProbability,
  AddSuddenDeathProbability, AddDeepDarknessProbability,
  AttachDmgRatioPoison, AttachDmgRatioParalysis, AttachDmgRatioBurn, AttachDmgRatioDarkness, AttachDmgRatioSilence,
  AttachDmgRatioProvoke, AttachDmgRatioStun, AttachDmgRatioCharm, AttachDmgRatioMadness, AttachDmgRatioSleep,
  AttachDmgRatioSuddenDeath, AttachDmgRatioDeepDarkness,
  AttachDmgFixedPoison, AttachDmgFixedParalysis, AttachDmgFixedBurn, AttachDmgFixedDarkness, AttachDmgFixedSilence,
  AttachDmgFixedProvoke, AttachDmgFixedStun, AttachDmgFixedCharm, AttachDmgFixedMadness, AttachDmgFixedSleep,
  AttachDmgFixedSuddenDeath, AttachDmgFixedDeepDarkness,
};
// clang-format on

// Ratio entries are percentages, except ContinueRecovery, which is a fraction.
enum class ConditionValue { Ratio, Fixed };

}  // namespace Lumo
