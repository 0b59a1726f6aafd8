// Picks the targets of normal attacks and damage skills: a provoker first, then what the attacker's states prefer,
// then, most of the time, a unit that its attribute is strong against.
#pragma once

#include "battle/data/unit_list.h"
#include "battle/effect/attribute_effect.h"
#include "core/singleton.h"

namespace Lumo {

class TargetSelectSystem : public SingletonSceneAgent<TargetSelectSystem> {
 public:
  static constexpr float SELECT_PROBABILITY_STRONG = 85;
  static constexpr float SELECT_PROBABILITY_MIDDLE = 10;
  static constexpr float SELECT_PROBABILITY_WEAK = 5;

  // Leaves its choice among the living candidates in AttackTargetUnits. Enough targets for all take all, unrolled.
  void SelectAttackTarget(const UnitRef& attackUnit, const UnitList& candidateUnits, int targetNum);
  UnitList PickupUnitByTargetPriorityType(TargetPriorityType targetPriorityType, const UnitList& targetUnitList) const;

  UnitRef AttackNowUnit;
  UnitList AttackTargetUnits;

 protected:
  // One pick from candidateUnitList.
  virtual UnitRef MainWork();

  UnitList candidateUnitList;

 private:
  UnitList NarrowByPreferences(UnitList units) const;
  UnitList NarrowByAttribute(const UnitList& units) const;
  UnitList alternativeUnitList(TargetPriorityType better, TargetPriorityType bad, const UnitList& unitList) const;

  bool isDefectAttackActive = false;  // this pick aims at the weakest
};

}  // namespace Lumo
