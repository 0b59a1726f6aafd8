// One effect of a skill. Each time the skill fires, its driver first lets every effect choose its targets and then
// lets every effect act on them. "Ally" and "enemy" are always seen from the skill's user, and may include the dead.
#pragma once

#include <string>

#include "base/shared.h"
#include "battle/data/skill_effect_data.h"
#include "battle/data/unit_list.h"
#include "battle/state/class_descriptor.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleDamageCalculator;
class SpecialAttack;

struct EffectClass : ClassDescriptor<EffectClass> {};

// What a special attack hands each of its effects as it fires: the damage rules, its share of each hit in percent, and
// what shows where a hit lands, read as the effect acts, since an effect that converts the skill changes them. The
// special attack itself is named only for the effects on cool-downs to spare it.
struct SkillFiring {
  BattleDamageCalculator& damageCalculator;
  Ref<SpecialAttack> specialAttack;
  const int& damageMagnification;
  const ui::Node& hitLook;
  const std::string& hitLookAnchor;
};

class SkillEffect {
 public:
  enum class TargetSideType { Ally, Enemy };
  enum class AffectUnitLifeType { None, Kill, Revive, Summon };
  static constexpr EffectClass kClass{{.name = "SkillEffect"}};
  static constexpr int kUserOnly = -1;  // as a target count

  explicit SkillEffect(const Shared<SkillEffectData>& skillEffectData);
  virtual ~SkillEffect() = default;

  virtual const EffectClass& Class() const = 0;
  // This class or one below it.
  bool Is(const EffectClass& type) const { return Class().IsA(type); }
  template <class Effect>
  bool Is() const {
    return Is(Effect::kClass);
  }
  template <class Effect>
  bool IsExactly() const {
    return &Class() == &Effect::kClass;
  }

  virtual TargetSideType TargetSide() const { return TargetSideType::Enemy; }
  virtual AffectUnitLifeType AffectUnitLife() const { return AffectUnitLifeType::None; }

  void SelectTargets(const UnitList& allyUnits, const UnitList& enemyUnits, const UnitRef& userUnit);
  // Keeps the skill's main targets, and drops or adds units as this effect's own count asks.
  void SelectTargetsOnBase(const UnitList& baseUnits, const UnitList& candidateUnits, const UnitRef& userUnit);
  // Chooses among units that joined the battle after a passive skill was applied.
  void SelectAdditionalTargets(const UnitList& targetUnits, bool isEnemy, int aliveNum);

  // Acts on the chosen targets and returns the ones it changed: killed, revived, summoned or given a state.
  virtual UnitList Triggering(GeneralUnitController& skillUser) = 0;
  virtual UnitList Triggering(GeneralUnitController& skillUser, const SkillFiring& firing);

  std::string effectType;
  int targetNum;
  UnitList targetUnitList;

 protected:
  // The class's rule for choosing among the units of its side.
  virtual UnitList ChooseTargets(const UnitList& side, const UnitRef& userUnit) const;
  // Up to `count` targets beyond the main ones.
  virtual UnitList ChooseExtraTargets(const UnitList& extras, const UnitRef& userUnit, int count) const;
  static UnitList pickupAtRandom(UnitList units, int num);
  // The chosen targets that are still in the battle: a copy, since acting on one may run other code.
  UnitList Targets() const;
  static void ShowOn(const GeneralUnitController& unit, const std::string& effectName);

  Shared<SkillEffectData> record;
};

// Opens the body of a skill-effect class; the key is "" for one that no effect record makes.
#define LUMO_EFFECT_CLASS(Name, Parent, key)                   \
 public:                                                       \
  using Parent::Parent;                                        \
  using Parent::Triggering;                                    \
  const EffectClass& Class() const override { return kClass; } \
  static constexpr EffectClass kClass = Parent::kClass.Child(#Name, key)

// A class that differs from its parent in little more than its name and key.
#define LUMO_EFFECT_VARIANT(Name, Parent, key, ...) \
  class Name : public Parent {                      \
    LUMO_EFFECT_CLASS(Name, Parent, key);           \
    __VA_ARGS__                                     \
  }

}  // namespace Lumo
