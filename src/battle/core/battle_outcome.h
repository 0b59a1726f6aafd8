// The one place where a battle's outcome is decided: a victory, a defeat and a retreat, each handed to the mode's own
// hooks (BattleOutcomeHooks in battle_mode_hooks.h), which say what that mode does with it. After a death it asks the
// mode who steps in for the fallen, then decides once: a victory is kept by the mode at that moment, and its banner
// follows a second later. Beside them is what every end shares once the mode has its result: the vibration, and the
// wait before the result screen.
//
// It reads the two sides, the music switch and the pause panel of the ground, and runs its routines on the battle's
// component.
#pragma once

#include "battle/core/battle_ground.h"
#include "battle/core/battle_mode_hooks.h"

namespace Lumo {

class BattleOutcome {
 public:
  BattleOutcome(BattleGround& ground, BattleOutcomeHooks& hooks, Component& host)
      : ground(ground), hooks(hooks), host(host) {}

  // Asked after every death, with the fallen who stay down. True when a side is down, which decides the wave or the
  // battle, and the fight stops there.
  bool Decide(const UnitList& fallen);
  // The player's retreat from the pause panel.
  void Retire();
  // In a battle of limited turns, after the last: the side with more HP left wins, and the player keeps a tie.
  void DecideByHp();

  // What every end does once the mode has its result.
  void battleEnd();
  // Whether the battle has ended so: its outcome is decided.
  bool IsOver() const { return isOver; }
  // Calls `transAction` after the wait, once the state is Transition. A second call replaces the first.
  void StartAutoTransCoroutine(float waitTime, Callback<> transAction);
  void StopAutoTrans();

 private:
  void Victory();
  // The way off the field after a victory: it waits while the pause panel is open, then tells the mode.
  Routine RetireAfterVictory();
  Routine AutoTransCoroutine(float waitTime, Callback<> transAction);

  BattleGround& ground;
  BattleOutcomeHooks& hooks;
  Component& host;
  RoutineHandle autoTransCoroutine;
  bool isOver = false;
};

}  // namespace Lumo
