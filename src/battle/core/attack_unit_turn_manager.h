// The order of normal attacks. While nobody is ready, every unit's gauge fills by its speed once a frame, whatever the
// battle speed. Units that are ready together act fastest first, with the two sides taking turns.
#pragma once

#include "battle/data/unit_list.h"
#include "core/singleton.h"

namespace Lumo {

class BattleManager;

class AttackUnitTurnManager : public SingletonSceneAgent<AttackUnitTurnManager> {
 public:
  void Init(const UnitList& allyUnits, const UnitList& enemyUnits);
  // A unit that is registered already keeps its gauge.
  void AddAttackUnit(const UnitList& unitList);
  void AddAttackUnit(const UnitRef& unit) { AddAttackUnit(UnitList{unit}); }
  void RemoveAttackUnit(const UnitList& unitList);
  void Reset();

  // isDuringDeciding holds until a unit is ready.
  void DecideNextAttackUnit(Callback<> afterAction = nullptr);
  UnitRef GetCurrentAttackUnit() const;
  // The battle's turn count goes up each time every registered unit has acted.
  void FinishCurrentTurn();

  Ref<BattleManager> battleManager;
  UnitList attackUnitList;  // in a random order, which settles ties
  UnitList turnUnitList;    // the ready units; the first one acts
  bool isDuringDeciding = false;

 private:
  Routine Decide(Callback<> afterAction);
  void orderTurnUnitList();

  bool latestAttackIsPlayer = false;
};

}  // namespace Lumo
