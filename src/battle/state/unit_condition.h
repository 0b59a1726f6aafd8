// The states that one unit holds, and the summary of them that the battle rules read: seven flags and a map of
// parameters. The summary changes only in Refresh, so whoever adds or removes states refreshes afterwards. It knows of
// its holder only the record, and tells the holder when its states have changed, for the unit to show them.
#pragma once

#include <compare>
#include <map>
#include <vector>

#include "base/callback.h"
#include "battle/data/unit_data.h"
#include "battle/state/unit_skill_invalid_setting.h"
#include "battle/state/unit_state.h"

namespace Lumo {

class PriorityConditionUnitState;

class UnitCondition {
 public:
  using ParameterType = ConditionParameter;
  using ValueType = ConditionValue;

  // The opponents that an entry counts against; the default is everyone.
  struct Filter {
    UnitAttribute attribute = UnitAttribute::None;
    int tribe = 0;
    int character = 0;
    auto operator<=>(const Filter&) const = default;
  };

  // The holder's record, which the unit keeps, and what the holder does once states were added, removed or (true)
  // refreshed.
  UnitCondition(const Shared<UnitData>& holder, Callback<void(bool)> onChanged)
      : holder(holder), onChanged(std::move(onChanged)) {}

  // Unless forced, the state must pass the resistances, its filters, the immunities and its roll, in which the giver's
  // states count.
  bool AddUnitState(const Shared<UnitState>& state, const UnitCondition* skillUser = nullptr, bool doForce = false);
  void Refresh();
  void Clear();

  void PassingTurn(int turnNum);
  void DownBuffTurn(int downNum, BuffTargetType buffTarget, const std::vector<const StateClass*>& excludeStateList);
  // Spends a count of every matching hit nullifier; true when the hit is nullified.
  bool InvalidDamageCount(UnitAttribute attackUnitAttribute, const StateClass* targetStateType, int downCount);

  // A null class, the source None and a null giver each match every state.
  void RemoveState(const StateClass* stateType, StateSource sourceType,
                   const GeneralUnitController* userUnit = nullptr);
  void RemoveState(StateSource sourceType, const GeneralUnitController* userUnit = nullptr) {
    RemoveState(nullptr, sourceType, userUnit);
  }
  template <class State>
  void RemoveState(StateSource sourceType = StateSource::None) {
    RemoveState(&State::kClass, sourceType);
  }
  void RemoveInstantState();
  // Uses up one held state and refreshes.
  void Consume(const UnitState& state);

  bool HasUnitState(const StateClass& stateType, bool exceptInheritance = false) const;
  template <class State>
  bool HasUnitState(bool exceptInheritance = false) const {
    return HasUnitState(State::kClass, exceptInheritance);
  }
  // The index of the first held state of exactly the class, or -1. A zero filter matches any.
  int FindUnitState(const StateClass& stateType, StateSource source, UnitAttribute targetAttribute,
                    int targetTribe) const;
  SharedList<UnitState> GetUnitStateList(const StateClass& stateType, bool exceptInheritance = false) const {
    return Select<UnitState>(stateList, stateType, exceptInheritance);
  }
  template <class State>
  SharedList<State> GetUnitStateList(bool exceptInheritance = false) const {
    return Select<State>(stateList, State::kClass, exceptInheritance);
  }
  template <class State>
  SharedList<State> GetMergedUnitStateList(bool exceptInheritance = false) const {
    return Select<State>(mergedStateList, State::kClass, exceptInheritance);
  }

  float GetEffectParameter(ParameterType type, ValueType valueType) const {
    return GetEffectParameter(type, valueType, {});
  }
  float GetEffectParameter(ParameterType type, ValueType valueType, Filter filter) const;
  // The unfiltered entry plus every entry whose filter the opponent, by its condition, matches.
  float GetEffectParameterSum(const UnitCondition& target, ParameterType type, ValueType valueType) const;
  void SetEffectParameter(ParameterType type, ValueType valueType, float value);
  void AddEffectParameter(ParameterType type, ValueType valueType, float value) {
    AddEffectParameter(type, valueType, value, {});
  }
  void AddEffectParameter(ParameterType type, ValueType valueType, float value, Filter filter);

  // These four are percentages.
  float GetStateDamageRatio() const;
  float CounterAttackProbably() const { return GetEffectParameter(ParameterType::CounterAttack, ValueType::Ratio); }
  float AdditionalAttackProbably() const {
    return GetEffectParameter(ParameterType::AdditionalAttack, ValueType::Ratio);
  }
  float GetBlockDamageRatio() const;  // rolls every block state

  bool IsRecoveryBlocked(StateSource source) const;
  // New ailments that the unit's hits may inflict.
  SharedList<UnitState> GetCauseStateList(bool forNormalAttack) const;
  SharedList<PriorityConditionUnitState> GetPriorityConditionStateList() const;

  // The holder's attribute, tribe and character, as the filters of states name them; its HP before any state.
  UnitAttribute HolderAttribute() const { return holder ? holder->attribute : UnitAttribute::None; }
  int HolderTribe() const { return holder ? holder->tribe : 0; }
  int HolderCharacter() const;
  int HolderBaseHp() const { return holder->hp; }

  UnitSkillInvalidSetting skillInvalidSetting;
  SharedList<UnitState> stateList;        // in order of arrival
  SharedList<UnitState> mergedStateList;  // copies, as of the last refresh
  bool CanAction = true;
  bool CanUseSkill = true;
  bool CanCounterAttack = false;
  bool CanAdditionalAttack = false;
  bool IsCriticalAllAttack = false;
  bool IsDead = false;  // a death sentence has run out
  bool IsMiss = false;

 private:
  struct Key {
    ParameterType type;
    ValueType valueType;
    Filter filter;
    auto operator<=>(const Key&) const = default;
  };

  template <class State>
  static SharedList<State> Select(const SharedList<UnitState>& states, const StateClass& type, bool exactly) {
    SharedList<State> selected;
    for (const auto& state : states) {
      if (exactly ? state->IsExactly(type) : state->Is(type)) selected.push_back(state.template As<State>());
    }
    return selected;
  }

  bool TakesHold(const UnitState& state, const UnitCondition* skillUser) const;
  bool isInvalidUnitState(const UnitState& state) const;

  const Shared<UnitData>& holder;
  Callback<void(bool)> onChanged;
  std::map<Key, float> effectParameter;
};

}  // namespace Lumo
