// The action cycle: decide, attack, deal with what follows, treat the dead, and decide again. Built on the end of a
// battle (battle_ending.h); the battle manager (battle_manager.h) is built on it.
#pragma once

#include <vector>

#include "battle/core/battle_ending.h"

namespace Lumo {

class ConditionalCheckerBase;

class BattleCycle : public BattleEnding {
 public:
  // The action cycle waits while this holds, for example while a unit steps in for a fallen one.
  virtual bool IsDuringTurnWaiting() const { return false; }

  // GotoNextAttack decides what happens next, and acts only during the fight itself.
  virtual void GotoNextAttack(bool isReload);
  // The skill turn that was offered is not taken: decides again without that side.
  void PassedThroughSkillAction();
  virtual bool canAllySkillStart() const;
  void SkillPerform();
  void AutoSkillPerform(const UnitRef& skillUser);
  // Deals with all that follows an attack: second blows, heals, deaths, reflection, counters and additional attacks.
  // `afterAction` runs once, after the last of them, unless they decide the wave.
  void PostAttack(const UnitRef& attackUnit, const Shared<UnitList>& deadUnitList, AfterAttack afterAction);
  virtual void NormalAttackEnd(const Shared<UnitList>& deadUnitList);
  // Takes the revived units off the list. True when the wave or the battle is decided.
  virtual bool TreatmentAfterDeath(const Shared<UnitList>& deadUnitList);
  virtual void WaveTurnIncrement() { ++waveTurn; }
  virtual void WaveTurnReset(int turnCount) { waveTurn = turnCount; }

 protected:
  virtual void NormalAttackStart() { StartRoutine(normalAttackStart(0.5f)); }
  // An enemy with action conditions may act, or a side is offered a skill turn. Both must end in AutoSkillPerform,
  // PassedThroughSkillAction or NormalAttackStart.
  virtual void ConditionalSkillAction() = 0;
  virtual void NormalSkillAction() = 0;
  Routine normalAttackStart(float intervalSeconds);

  std::vector<Ref<ConditionalCheckerBase>> conditionalCheckerBases;

 private:
  bool StartAllySkill();
  Routine SufferStatesBeforeAttack(UnitRef attacker);
  bool IsHeldBackByConditions(GeneralUnitController& attacker) const;
  Routine postAttack(UnitRef attackUnit, Shared<UnitList> deadUnitList, AfterAttack afterAction);
  bool DealAdditionalDamage(GeneralUnitController& attacker, UnitList& deadUnits);
  Routine FollowUp(UnitRef attackUnit, Shared<UnitList> deadUnitList, AfterAttack afterAction);
  bool TreatDeadUnit(const UnitRef& unit);

  // The sides that have passed their skill turn in the decision under way.
  bool skipAllySkill = false;
  bool skipEnemySkill = false;
  bool skipConditionalSkill = false;
};

}  // namespace Lumo
