// The action cycle: decide, attack, deal with what follows, treat the dead, and decide again. It reads and moves the
// ground's state, uses the lasting effects on the dead and the revived, asks the outcome after every death, calls the
// mode's turn hooks at each step (so that a mode's answer is the one it hears), and runs its routines on the battle's
// component.
#pragma once

#include <vector>

#include "battle/core/battle_effects.h"
#include "battle/core/battle_ground.h"
#include "battle/core/battle_mode_hooks.h"
#include "battle/core/battle_outcome.h"

namespace Lumo {

class BattleCycle {
 public:
  BattleCycle(BattleGround& ground, BattleEffects& effects, BattleOutcome& outcome, BattleTurnHooks& hooks,
              Component& host)
      : ground(ground), effects(effects), outcome(outcome), hooks(hooks), host(host) {}

  // Decides what happens next, and acts only during the fight itself.
  void GotoNextAttack(bool isReload);
  // The skill turn that was offered is not taken: decides again without that side.
  void PassedThroughSkillAction();
  bool canAllySkillStart() const;
  void SkillPerform();
  void AutoSkillPerform(const UnitRef& skillUser);
  void NormalAttackStart() { host.StartRoutine(normalAttackStart(0.5f)); }
  Routine normalAttackStart(float intervalSeconds);
  // Deals with all that follows an attack: second blows, heals, deaths, reflection, counters and additional attacks.
  // `afterAction` runs once, after the last of them, unless they decide the wave.
  void PostAttack(const UnitRef& attackUnit, const Shared<UnitList>& deadUnitList, AfterAttack afterAction);
  void NormalAttackEnd(const Shared<UnitList>& deadUnitList);
  // Takes the revived units off the list, and asks the outcome. True when the wave or the battle is decided.
  bool TreatmentAfterDeath(const Shared<UnitList>& deadUnitList);
  void WaveTurnIncrement() { ++ground.waveTurn; }
  void WaveTurnReset(int turnCount) { ground.waveTurn = turnCount; }

  // Whether an enemy leaves out its attack because the next decision is going to run one of its conditional skills;
  // the mode hands it the test of the enemies' conditional-skill graph. Without one, no attack is left out.
  Callback<bool(GeneralUnitController&)> holdsBackAttack;

 private:
  bool StartAllySkill();
  Routine SufferStatesBeforeAttack(UnitRef attacker);
  Routine postAttack(UnitRef attackUnit, Shared<UnitList> deadUnitList, AfterAttack afterAction);
  bool DealAdditionalDamage(GeneralUnitController& attacker, UnitList& deadUnits);
  Routine FollowUp(UnitRef attackUnit, Shared<UnitList> deadUnitList, AfterAttack afterAction);
  bool TreatDeadUnit(const UnitRef& unit);

  BattleGround& ground;
  BattleEffects& effects;
  BattleOutcome& outcome;
  BattleTurnHooks& hooks;
  Component& host;
  // The sides that have passed their skill turn in the decision under way.
  bool skipAllySkill = false;
  bool skipEnemySkill = false;
  bool skipConditionalSkill = false;
};

}  // namespace Lumo
