// A buff, debuff, ailment or protection held by a unit. A state only describes itself, mostly through the traits of
// its class; the holder's UnitCondition decides whether it takes hold, merges it, ticks it and removes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/event.h"
#include "base/shared.h"
#include "battle/data/skill_effect_data.h"
#include "battle/data/state_source.h"
#include "battle/data/unit_list.h"
#include "battle/state/state_class.h"

namespace Lumo {

class UnitCondition;
struct QuestBattleSaveUnitStateData;

class UnitState {
 public:
  using SourceType = StateSource;
  static constexpr StateClass kClass{{.name = "UnitState"}};

  explicit UnitState(const Shared<SkillEffectData>& skillEffectData, UnitRef userUnit = {});
  virtual ~UnitState() = default;

  virtual const StateClass& Class() const = 0;
  // This class or one below it.
  bool Is(const StateClass& type) const { return Class().IsA(type); }
  bool IsExactly(const StateClass& type) const { return &Class() == &type; }
  template <class State>
  bool Is() const {
    return Is(State::kClass);
  }
  template <class State>
  bool IsExactly() const {
    return IsExactly(State::kClass);
  }

  // The copy shares the effect record and starts with the same OnEndShout handlers.
  Shared<UnitState> Clone() const;
  const Shared<SkillEffectData>& GetSkillEffectData() const { return skillEffectData; }

  // 0 makes the state permanent, and a negative count makes it last only while its skill is being applied.
  void SetEffectTurn(int turns);

  bool IsLimitCount() const { return Class().isLimitCount; }
  std::string IconPrefabName() const { return std::string(Class().icon); }
  std::string EffectPrefabName() const { return std::string(Class().loopEffect); }
  std::string EffectPrefabNameBigSize() const { return std::string(Class().bigLoopEffect); }
  EffectPosition GetEffectPosition() const { return Class().loopPosition; }
  bool CanNotUseSkill() const { return !Class().cannotUseSkillText.empty(); }
  std::string CanNotUseSkillStateText() const;

  // Whether a holder of that attribute, tribe and character (0 for none) may hold it.
  bool CanAddToUnit(UnitAttribute attribute, int tribe, int character) const;
  // The chance that it takes hold, with the holder's and the giver's states counted in where they are known.
  virtual float GetProbability(const UnitCondition* condition, const UnitCondition* skillUser) const;
  // Called on the merged copies at every refresh: it adds to what other states wrote.
  virtual void EffectToCondition(UnitCondition& condition) const;

  // Same class, source and filters: the two count as one.
  bool IsSameKind(const UnitState& other) const;
  // Folds a state of exactly the same class into this one.
  void Merge(const UnitState& state);
  void UpdateAfterMerge() { isPermanent = remainingTurn == 0; }

  // Only running out of turns ends a state this way; a cure or a death does not.
  void EndShout(UnitCondition& condition);
  // Its part of the battle's save, without the giver, whose place only the battle knows.
  Shared<QuestBattleSaveUnitStateData> ConvertToSaveData() const;

  UnitRef userUnit;  // the giver, which may have left the battle since
  SourceType source = SourceType::None;
  bool isPermanent = false;
  bool isInstant = false;
  UnitAttribute targetAttribute;
  int targetTribe;
  int targetCharacter;
  SkillEffectData::TargetBattleType targetBattle;
  std::string targetBoss;
  UnitAttribute effectAttribute;
  float effectValue;
  int remainingTurn = 0;
  bool IsRetortTarget = false;  // a negative state from a skill, which the enemy AI may answer
  int effectTurn = 0;
  float probability;
  Event<> OnEndShout;

 protected:
  using Param = ConditionParameter;
  using Flag = StateClass::Flag;

  UnitState(const UnitState&) = default;
  virtual std::unique_ptr<UnitState> Copy() const = 0;
  // Returns whether anything of the other state was taken.
  virtual bool Absorb(const UnitState& other);

 private:
  Shared<SkillEffectData> skillEffectData;
};

// Opens the body of an abstract state class. `traits` is a chain of StateClass modifiers, or nothing.
#define LUMO_STATE_FAMILY(Name, Parent, traits) \
 public:                                        \
  using Parent::Parent;                         \
  static constexpr StateClass kClass = Parent::kClass.Child(#Name) traits

// Opens the body of a state class that the effect key makes.
#define LUMO_STATE_CLASS(Name, Parent, key, traits)                                                        \
 protected:                                                                                                \
  std::unique_ptr<UnitState> Copy() const override { return std::unique_ptr<UnitState>(new Name(*this)); } \
                                                                                                           \
 public:                                                                                                   \
  using Parent::Parent;                                                                                    \
  const StateClass& Class() const override { return kClass; }                                              \
  static constexpr StateClass kClass = Parent::kClass.Child(#Name, key) traits

}  // namespace Lumo
