// The traits of one unit-state class: who may hold it, how two of it merge, what it writes and how it is shown.
// UnitState carries out the traits, so most classes are no more than one of these.
#pragma once

#include <optional>
#include <string_view>

#include "battle/state/class_descriptor.h"
#include "battle/state/condition_parameter.h"

namespace Lumo {

// Where on a unit a looping effect sits.
enum class EffectPosition { None, Head, Face, Body };

// The kind of skill damage a state is about.
enum class BuffTargetType { Physical, Peculiar, None };

// Which of a state's filters its holder must match.
enum class HolderTest { Anyone, AttributeTribeCharacter, AttributeTribe, AttributeCharacter };

enum class MergeRule { AddTurns, KeepLarger, Ignore };

struct StateClass : ClassDescriptor<StateClass> {
  enum class Flag { None, CannotAct, CannotUseSkill, CounterAttack, AdditionalAttack, AlwaysCritical, Miss };

  HolderTest holder = HolderTest::Anyone;
  MergeRule merge = MergeRule::AddTurns;
  bool mergesRetort = false;
  bool isLimitCount = false;
  BuffTargetType attackKind = BuffTargetType::None;

  Flag flag = Flag::None;
  std::optional<ConditionParameter> parameter;
  ConditionValue valueType = ConditionValue::Ratio;
  bool subtracts = false;
  bool writesFiltered = false;

  std::string_view icon;
  std::string_view loopEffect;
  std::string_view bigLoopEffect;
  EffectPosition loopPosition = EffectPosition::None;
  std::string_view cannotUseSkillText;

  // Read by one family each.
  ConditionParameter chance{};
  ConditionParameter addChance{};
  const StateClass* target = nullptr;
  float percent = 0;
  int targetNum = 0;
  bool onlyNormalAttack = false;

  template <class T>
  constexpr StateClass With(T StateClass::* trait, T value) const {
    StateClass changed = *this;
    changed.*trait = value;
    return changed;
  }
  constexpr StateClass Writes(ConditionParameter entry) const {
    return With(&StateClass::parameter, std::optional(entry));
  }

  constexpr StateClass Holder(HolderTest test) const { return With(&StateClass::holder, test); }
  constexpr StateClass Merges(MergeRule rule) const { return With(&StateClass::merge, rule); }
  // A merge hands on the mark that makes the enemy AI react.
  constexpr StateClass MergesRetort() const { return With(&StateClass::mergesRetort, true); }
  // Used up by acting, so a reload of permanent passive skills does not hand it out again.
  constexpr StateClass Counted() const { return With(&StateClass::isLimitCount, true); }
  constexpr StateClass Physical() const { return With(&StateClass::attackKind, BuffTargetType::Physical); }
  constexpr StateClass Peculiar() const { return With(&StateClass::attackKind, BuffTargetType::Peculiar); }

  constexpr StateClass Raises(Flag raised) const { return With(&StateClass::flag, raised); }
  constexpr StateClass Counts(ConditionValue type) const { return With(&StateClass::valueType, type); }
  constexpr StateClass Ratio(ConditionParameter entry) const { return Writes(entry).Counts(ConditionValue::Ratio); }
  constexpr StateClass Fixed(ConditionParameter entry) const { return Writes(entry).Counts(ConditionValue::Fixed); }
  constexpr StateClass Subtracts() const { return With(&StateClass::subtracts, true); }
  // The attribute and tribe filters choose the opponents the state counts against.
  constexpr StateClass Filtered() const { return With(&StateClass::writesFiltered, true); }
  // The attribute and tribe filters choose the holder, and the state counts against everyone.
  constexpr StateClass Limited() const {
    return Holder(HolderTest::AttributeTribe).With(&StateClass::writesFiltered, false);
  }

  constexpr StateClass Icon(std::string_view prefabName) const { return With(&StateClass::icon, prefabName); }
  constexpr StateClass Loop(std::string_view effect, std::string_view bigEffect, EffectPosition position) const {
    return With(&StateClass::loopEffect, effect)
        .With(&StateClass::bigLoopEffect, bigEffect)
        .With(&StateClass::loopPosition, position);
  }
  constexpr StateClass StopsSkills(std::string_view text) const { return With(&StateClass::cannotUseSkillText, text); }

  constexpr StateClass Chance(ConditionParameter ofReceiver, ConditionParameter ofGiver) const {
    return With(&StateClass::chance, ofReceiver).With(&StateClass::addChance, ofGiver);
  }
  // The other state class that this one inflicts, keeps out or feeds on.
  template <class State>
  constexpr StateClass Against() const {
    return With(&StateClass::target, &State::kClass);
  }
  constexpr StateClass Percent(float value) const { return With(&StateClass::percent, value); }
  constexpr StateClass TargetNum(int count) const { return With(&StateClass::targetNum, count); }
  constexpr StateClass OnlyNormalAttack() const { return With(&StateClass::onlyNormalAttack, true); }
};

}  // namespace Lumo
