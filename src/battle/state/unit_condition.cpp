/*
 * Keeps the states held by one battle unit and turns them into the flags and numbers that the
 * battle rules read. AddUnitState checks a state and puts it into stateList. Refresh then clears
 * the results, folds stateList into mergedStateList as clones, and has each merged state write its
 * effect. Flags, effectParameter and mergedStateList are thus rebuilt from stateList, and a change
 * made to them directly is lost at the next Refresh. Methods that alter stateList either call
 * Refresh, call onChanged(false), or leave both to the caller.
 */
#include "battle/state/unit_condition.h"

#include <algorithm>

#include "battle/state/random_tool.h"
#include "battle/state/unit_states.h"

namespace Lumo {
namespace {

// Merges the state into the first one of its kind in the list, if there is one.
bool MergeInto(const SharedList<UnitState>& states, const UnitState& state) {
  // Only the first match takes the merge; it is changed in place, so everyone who shares that
  // object sees the new values.
  const auto held = std::ranges::find_if(states, [&](const auto& other) { return other->IsSameKind(state); });
  if (held == states.end()) return false;
  (*held)->Merge(state);
  (*held)->UpdateAfterMerge();
  return true;
}

// True when the state has run out.
bool LoseTurns(UnitState& state, int turns) {
  // Stops at 0: 2 turns less 3 gives 0, not -1.
  state.remainingTurn = state.remainingTurn >= turns ? state.remainingTurn - turns : 0;
  return state.remainingTurn < 1;
}

// Three cases in order: the plain counter cancels any hit, a class asked for by the caller must
// match exactly, and otherwise an attribute counter must share the attacker's attribute.
bool Nullifies(const InvalidDamageCountUnitState& counter, UnitAttribute attacker, const StateClass* wanted) {
  if (counter.IsExactly<InvalidDmgCountUnitState>()) return true;
  if (wanted) return counter.IsExactly(*wanted);
  return counter.Is<InvalidDmgAttributeCountUnitState>() && counter.effectAttribute == attacker;
}

}  // namespace

// Returns whether the state took hold. Forcing skips the filters, the blockers and the roll, but a
// null state is still refused.
bool UnitCondition::AddUnitState(const Shared<UnitState>& state, const UnitCondition* skillUser, bool doForce) {
  if (!state || (!doForce && !TakesHold(*state, skillUser))) return false;
  const bool fromSkill = state->source == StateSource::SpecialAttack;
  // Must come before the merge, which can hand this mark on to the state already held.
  if (fromSkill && state->Is<NegativeUnitState>()) state->IsRetortTarget = true;
  // Only special attacks merge here. Other sources keep separate entries, so that RemoveState can
  // take them away by source. Instant states stay apart too, or RemoveInstantState could not
  // remove them without the lasting state. After a merge, the object passed in is not in the list.
  const bool merged = fromSkill && !state->isInstant && MergeInto(stateList, *state);
  if (!merged) stateList.push_back(state);
  onChanged(false);
  return true;
}

// The roll comes last, so that a refused state draws no random number.
bool UnitCondition::TakesHold(const UnitState& state, const UnitCondition* skillUser) const {
  return !skillInvalidSetting.IsInvalidState(state) &&
         state.CanAddToUnit(HolderAttribute(), HolderTribe(), HolderCharacter()) && !isInvalidUnitState(state) &&
         RandomTool::JudgeInPercent(state.GetProbability(this, skillUser));
}

bool UnitCondition::isInvalidUnitState(const UnitState& state) const {
  // Blockers are taken from the held states and immunities from the merged ones, which Refresh
  // builds.
  return std::ranges::any_of(GetUnitStateList<InvalidPositiveUnitState>(),
                             [&](const auto& blocker) { return blocker->IsTargetUnitState(state); }) ||
         std::ranges::any_of(GetMergedUnitStateList<InvalidNegativeUnitState>(),
                             [&](const auto& immunity) { return state.Is(immunity->TargetStateType()); });
}

void UnitCondition::Clear() {
  // The defaults of a unit without states. States can only move away from them, so this has to run
  // before any effect is written.
  CanAction = CanUseSkill = true;
  CanCounterAttack = CanAdditionalAttack = IsCriticalAllAttack = IsDead = IsMiss = false;
  effectParameter.clear();
  mergedStateList.clear();
}

void UnitCondition::Refresh() {
  Clear();
  for (const auto& state : stateList) {
    // These two sources are always listed separately, so their effects add up: leader skills worth
    // 10 and 20 write 30. For the rest, the merge rule decides.
    const bool stacks = state->source == StateSource::SpecialAbility || state->source == StateSource::LeaderSkill;
    // Works on clones, so that merging for display and rules does not alter the turns or values of
    // the held states.
    if (stacks || !MergeInto(mergedStateList, *state)) mergedStateList.push_back(state->Clone());
  }
  // Starts after all merging is done; otherwise a state could write its value before a later one
  // changed it.
  for (const auto& state : mergedStateList) state->EffectToCondition(*this);
  onChanged(true);
}

void UnitCondition::PassingTurn(int turnNum) {
  SharedList<UnitState> kept;
  for (const auto& state : SharedList<UnitState>(stateList)) {  // a copy: the end handlers run other code
    // The permanent test comes first, so that a permanent state's turns are not counted down at
    // all.
    if (!state->isPermanent && LoseTurns(*state, turnNum)) {
      state->EndShout(*this);
    } else {
      kept.push_back(state);
    }
  }
  stateList = std::move(kept);
  Refresh();
}

void UnitCondition::DownBuffTurn(int downNum, BuffTargetType buffTarget,
                                 const std::vector<const StateClass*>& excludeStateList) {
  // None stands for every positive state. With Physical, only states of that very kind lose turns.
  const auto isShortened = [&](const UnitState& state) {
    return state.Is<PositiveUnitState>() && !state.isPermanent &&
           (buffTarget == BuffTargetType::None || state.Class().attackKind == buffTarget) &&
           std::ranges::none_of(excludeStateList, [&](const StateClass* type) { return state.Is(*type); });
  };
  // LoseTurns changes the state inside the predicate, and runs just for states that passed
  // isShortened. States that run out here go without EndShout.
  std::erase_if(stateList, [&](const auto& state) { return isShortened(*state) && LoseTurns(*state, downNum); });
  Refresh();
}

bool UnitCondition::InvalidDamageCount(UnitAttribute attackUnitAttribute, const StateClass* targetStateType,
                                       int downCount) {
  bool found = false;
  for (const auto& counter : GetUnitStateList<InvalidDamageCountUnitState>()) {
    if (Nullifies(*counter, attackUnitAttribute, targetStateType)) {
      // The change is added, so using up a hit takes a negative number: 3 with -1 leaves 2.
      counter->SetRemainingCount(counter->RemainingCount() + downCount);
      found = true;
    }
    if (counter->RemainingCount() <= 0)
      std::erase_if(stateList, [&](const auto& held) { return held.Get() == counter.Get(); });
  }
  if (found) Refresh();
  return found;
}

void UnitCondition::RemoveState(const StateClass* stateType, StateSource sourceType,
                                const GeneralUnitController* userUnit) {
  std::erase_if(stateList, [&](const auto& state) {
    // A null class, a source of None and a null user each mean any. With all three left open, the
    // whole list is emptied.
    return (!stateType || state->Is(*stateType)) && (sourceType == StateSource::None || state->source == sourceType) &&
           (!userUnit || state->userUnit.Get() == userUnit);
  });
  onChanged(false);
}

// Neither refreshes nor calls onChanged: what these states wrote stays in the condition until the
// next Refresh.
void UnitCondition::RemoveInstantState() {
  std::erase_if(stateList, [](const auto& state) { return state->isInstant; });
}

void UnitCondition::Consume(const UnitState& state) {
  // Compares addresses, so the argument must come from stateList; a clone from mergedStateList
  // matches nothing. The reference may dangle after this line, if the list was the last owner.
  std::erase_if(stateList, [&](const auto& held) { return held.Get() == &state; });
  Refresh();
}

bool UnitCondition::HasUnitState(const StateClass& stateType, bool exceptInheritance) const {
  return std::ranges::any_of(stateList, [&](const auto& state) {
    return exceptInheritance ? state->IsExactly(stateType) : state->Is(stateType);
  });
}

// Gives the place in stateList, or -1. It holds only until the list next changes. None and 0 leave
// a filter open.
int UnitCondition::FindUnitState(const StateClass& stateType, StateSource source, UnitAttribute targetAttribute,
                                 int targetTribe) const {
  const auto found = std::ranges::find_if(stateList, [&](const auto& state) {
    return state->IsExactly(stateType) && (source == StateSource::None || state->source == source) &&
           (targetAttribute == UnitAttribute::None || state->targetAttribute == targetAttribute) &&
           (targetTribe == 0 || state->targetTribe == targetTribe);
  });
  return found == stateList.end() ? -1 : static_cast<int>(found - stateList.begin());
}

int UnitCondition::HolderCharacter() const {
  // Only allies have a character. For any other holder 0 is returned, which GetEffectParameterSum
  // takes as no character.
  const auto* ally = dynamic_cast<const AllyUnitData*>(holder.Get());
  return ally ? ally->characterAttribute : 0;
}

float UnitCondition::GetEffectParameter(ParameterType type, ValueType valueType, Filter filter) const {
  // Uses find and not the index operator, so that reading does not create entries.
  const auto entry = effectParameter.find({type, valueType, filter});
  return entry == effectParameter.end() ? 0 : entry->second;
}

// Adds up this unit's entries that apply against the given target: 10 for everyone, 5 for its
// attribute and 3 for its tribe make 18. Entries for attribute and tribe together are stored
// separately and come on top.
float UnitCondition::GetEffectParameterSum(const UnitCondition& target, ParameterType type, ValueType valueType) const {
  const UnitAttribute attribute = target.HolderAttribute();
  const int tribe = target.HolderTribe();
  const int character = target.HolderCharacter();
  const bool hasAttribute = attribute != UnitAttribute::None;
  // A unit of no tribe must not count an entry twice: its "tribe entry" would be the unfiltered one.
  const bool hasTribe = tribe != 0;
  float sum = GetEffectParameter(type, valueType);
  if (hasAttribute) sum += GetEffectParameter(type, valueType, {.attribute = attribute});
  if (hasTribe) sum += GetEffectParameter(type, valueType, {.tribe = tribe});
  if (hasAttribute && hasTribe) sum += GetEffectParameter(type, valueType, {attribute, tribe});
  if (character != 0) sum += GetEffectParameter(type, valueType, {.character = character});
  return sum;
}

void UnitCondition::SetEffectParameter(ParameterType type, ValueType valueType, float value) {
  // Overwrites the unfiltered entry alone; filtered ones keep their values.
  effectParameter[{type, valueType, {}}] = value;
}

void UnitCondition::AddEffectParameter(ParameterType type, ValueType valueType, float value, Filter filter) {
  effectParameter[{type, valueType, filter}] += value;
}

float UnitCondition::GetStateDamageRatio() const {
  float ratio = 0;
  // Goes through the held states, not the merged ones, so two separate entries of one kind both
  // count.
  for (const auto& state : stateList) {
    if (const auto* damage = dynamic_cast<const IStateDamage*>(state.Get())) ratio += damage->DamageRatio();
  }
  return ratio;
}

float UnitCondition::GetBlockDamageRatio() const {
  float total = 0;
  for (const auto& block : GetUnitStateList<BlockUnitState>()) {
    // Each success takes its share of what is still left: from 0 to 0.5, then to 0.75, returned as
    // 75. Every call rolls anew, so one hit should use one result.
    if (RandomTool::JudgeInPercent(block->BlockSuccessRatio())) total += (1 - total) * block->DamageDownRatio() / 100;
  }
  return total * 100;
}

bool UnitCondition::IsRecoveryBlocked(StateSource source) const {
  const auto blockers = GetUnitStateList<InvalidRecoveryUnitState>();
  // Looking at the first blocker is enough, as the answer depends on the source alone.
  return !blockers.empty() && blockers.front()->IsTargetSourceType(source);
}

SharedList<UnitState> UnitCondition::GetCauseStateList(bool forNormalAttack) const {
  SharedList<UnitState> ailments;
  for (const auto& cause : GetMergedUnitStateList<CauseNegativeUnitState>()) {
    // Each call creates new ailments, so the caller may hand them to a target without sharing
    // state between hits.
    if (forNormalAttack || !cause->OnlyNormalAttack()) ailments.push_back(cause->GetCauseState());
  }
  return ailments;
}

SharedList<PriorityConditionUnitState> UnitCondition::GetPriorityConditionStateList() const {
  auto states = GetMergedUnitStateList<PriorityConditionUnitState>();
  // Shuffles a local list, so states of equal priority come in random order while the condition
  // keeps its own.
  RandomTool::Shuffle(states);
  return states;
}

}  // namespace Lumo
