/*
 * Decides for each kind of condition whether it holds now, and after a match changes something so
 * that the same cause does not answer twice. HP, score and repeating turn checks record a number
 * for the unit, the received-state check marks the state as answered, the player-skill check
 * empties the battle's list, and the wave-start check drops the condition. Holds runs first and
 * changes nothing; NoteMatch follows only when it was true, and some of its steps rely on that.
 */
#include "battle/ai/conditional_checkers.h"

#include <map>
#include <optional>

#include "base/seq.h"
#include "battle/core/battle_manager.h"
#include "battle/effect/cure_effects.h"
#include "battle/effect/state_skill_effect.h"

namespace Lumo {
namespace {

using Condition = EnemyActionConditionData;

// Pattern names for states that the enemy itself has received. A pattern that is not listed here
// never matches.
const std::map<std::string, const StateClass*> kReceivedStates = {
    {"POISON", &PoisonUnitState::kClass},
    {"BURN", &BurnUnitState::kClass},
    {"DARKNESS", &DarknessUnitState::kClass},
    {"SUDDEN_DEATH", &SuddenDeathUnitState::kClass},
    {"DEEP_DARKNESS", &DeepDarknessUnitState::kClass},
    {"DWN_ATK", &DownAttackUnitState::kClass},
    {"DWN_DEF", &DownDefenceUnitState::kClass},
    {"DWN_CTR", &DownCriticalRateUnitState::kClass},
    {"DWN_CTD", &DownCriticalDamageUnitState::kClass},
    {"PROVOKE", &ProvokeUnitState::kClass},
    {"RCV_DMG_UP", &ReceiveDamageUpUnitState::kClass},
};

const std::map<std::string, const EffectClass*> kUsedEffects = {
    {"RECOVERY", &RecoverySkillEffect::kClass},
    {"REVIVAL", &RevivalSkillEffect::kClass},
};

// Looked up only when the pattern is not in kUsedEffects, so a name present in both maps would
// count as an effect.
const std::map<std::string, const StateClass*> kUsedStates = {
    {"PARALYSIS", &ParalysisUnitState::kClass},
    {"SILENCE", &SilenceUnitState::kClass},
    {"SLEEP", &SleepUnitState::kClass},
    {"MADNESS", &MadnessUnitState::kClass},
    {"CHARM", &CharmUnitState::kClass},
    {"STUN", &StunUnitState::kClass},
    {"UP_ATK", &UpAttackUnitState::kClass},
    {"UP_DEF", &UpDefenceUnitState::kClass},
    {"UP_CTR", &UpCriticalRateUnitState::kClass},
    {"UP_CTD", &UpCriticalDamageUnitState::kClass},
    {"INVINCIBLE", &InvincibleUnitState::kClass},
    {"GUTS", &GutsUnitState::kClass},
    {"GIV_DMG_UP", &GiveDamageUpUnitState::kClass},
    {"RCV_DMG_CUT", &ReceiveDamageCutUnitState::kClass},
};

float HpPercent(GeneralUnitController& unit) {
  // The casts come before the division, as whole numbers would lose the fraction: 45 of 200 HP
  // gives 22.5, not 0.
  return static_cast<float>(unit.Hp()) / static_cast<float>(unit.MaxHp()) * 100;
}

bool IsRepeating(const Condition& condition) { return condition.times == Condition::Times::Every; }

// A state of the pattern's class that a player's skill gave, and that has not been answered yet.
Shared<UnitState> StateToAnswer(const GeneralUnitController& unit, const std::string& pattern) {
  // Tested first because at() throws for a key that the map lacks.
  if (!kReceivedStates.contains(pattern)) return nullptr;
  return seq::Find(unit.condition.GetUnitStateList(*kReceivedStates.at(pattern)),
                   [](const auto& state) { return state->IsRetortTarget; });
}

bool Matches(const Shared<SkillEffect>& effect, const std::string& pattern) {
  // An effect pattern is settled by the effect's own class, a state pattern by the class of the
  // state that the effect gives.
  if (kUsedEffects.contains(pattern)) return effect && effect->Is(*kUsedEffects.at(pattern));
  const auto giver = effect.As<StateSkillEffect>();
  return giver && kUsedStates.contains(pattern) && giver->unitState->Is(*kUsedStates.at(pattern));
}

// Only a world-boss battle keeps a score.
std::optional<int> DamageScore(const GeneralUnitController& unit) {
  return unit.battleManager ? unit.battleManager->ConditionalDamageScore() : std::nullopt;
}

}  // namespace

bool ConditionalHpOverCheck::Holds(GeneralUnitController& unit, const Condition& condition) const {
  // The bound is inclusive. With value 50, a unit at 120 of 200 HP (60 percent) matches; once 120
  // is recorded it matches again only at some other HP.
  return HpPercent(unit) >= static_cast<float>(condition.value) && unit.Hp() != Recorded(unit);
}

void ConditionalHpOverCheck::NoteMatch(const UnitRef& unit, const Shared<Condition>& condition) {
  // The number belongs to the unit, not to the condition, so it also holds back the unit's other
  // conditions of this kind until its HP changes.
  if (IsRepeating(*condition)) Record(unit, unit->Hp());
}

bool ConditionalHpUnderCheck::Holds(GeneralUnitController& unit, const Condition& condition) const {
  // A unit without a record has 0 there, so at 0 HP it does not match, although 0 percent is under
  // the bound.
  return HpPercent(unit) <= static_cast<float>(condition.value) && unit.Hp() != Recorded(unit);
}

void ConditionalHpUnderCheck::NoteMatch(const UnitRef& unit, const Shared<Condition>& condition) {
  if (IsRepeating(*condition)) Record(unit, unit->Hp());
}

bool ConditionalReceivedStateCheck::Holds(GeneralUnitController& unit, const Condition& condition) const {
  return StateToAnswer(unit, condition.pattern) != nullptr;
}

void ConditionalReceivedStateCheck::NoteMatch(const UnitRef& unit, const Shared<Condition>& condition) {
  // Needs a Holds that was true just before, since the same lookup must find a state here. One
  // state is answered for each match; a second one of the class can still set off a repeating
  // condition.
  StateToAnswer(*unit, condition->pattern)->IsRetortTarget = false;
}

bool ConditionalPlayerUsedSkillCheck::Holds(GeneralUnitController& unit, const Condition& condition) const {
  return seq::Any(unit.battleManager->LatestPlayerSkillEffects,
                  [&](const auto& effect) { return Matches(effect, condition.pattern); });
}

void ConditionalPlayerUsedSkillCheck::NoteMatch(const UnitRef& unit, const Shared<Condition>&) {
  // The list is the battle's, not the unit's, so one answer uses up the player's skill for the
  // other enemies too.
  unit->battleManager->LatestPlayerSkillEffects.clear();
}

bool ConditionalDamageScoreCheck::Holds(GeneralUnitController& unit, const Condition& condition) const {
  const std::optional<int> score = DamageScore(unit);
  // Without a score nothing holds. With value 1000, a score of 1500 matches, and after it is
  // recorded a repeating condition waits until the score differs from 1500.
  return score && *score >= condition.value && *score != Recorded(unit);
}

void ConditionalDamageScoreCheck::NoteMatch(const UnitRef& unit, const Shared<Condition>& condition) {
  if (IsRepeating(*condition)) Record(unit, DamageScore(*unit).value());
}

bool ConditionalWaveStartCheck::Holds(GeneralUnitController& unit, const Condition&) const { return unit.turn == 0; }

void ConditionalWaveStartCheck::NoteMatch(const UnitRef& unit, const Shared<Condition>& condition) {
  // Removes even a repeating condition, which would otherwise match again at any check made while
  // the turn count is still 0.
  unit->RemoveActionCondition(condition);
}

bool TurnCheckerBase::IsTargetConditionData(const Condition& condition) const {
  // Both turn checkers look at the same kind; times decides which of them a condition belongs to.
  return condition.conditions == Condition::Conditions::Turn && condition.times == times;
}

bool TurnCheckerBase::Holds(GeneralUnitController& unit, const Condition& condition) const {
  return HoldsAt(unit.turn, unit, condition.value);
}

bool TurnCheckerBase::IsConditionMatchedWhenNormalAttack(GeneralUnitController& enemyUnit) const {
  return seq::Any(enemyUnit.actionConditionList, [&](const auto& condition) {
    // Asks HoldsAt for the next count instead of calling Holds. With value 3 and 2 turns
    // completed, Holds says no, but the attack would complete turn 3, so this says yes.
    return condition->skillData && IsTargetConditionData(*condition) &&
           HoldsAt(enemyUnit.turn + 1, enemyUnit, condition->value);
  });
}

bool ConditionalTurnCheck::HoldsAt(int turn, const GeneralUnitController& unit, int value) const {
  // With value 3 this holds at turns 3, 6 and 9, once in each, as the recorded turn must be passed
  // first. Turn 0 never holds, although 0 % 3 is 0, because an absent record counts as 0. The zero
  // test has to precede the division.
  return turn > Recorded(unit) && value != 0 && turn % value == 0;
}

void ConditionalTurnCheck::NoteMatch(const UnitRef& unit, const Shared<Condition>&) { Record(unit, unit->turn); }

}  // namespace Lumo
