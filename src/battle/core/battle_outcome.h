// The one place where a battle's outcome is decided: a victory, a defeat and a retreat, each handed to the mode's own
// hook (BattleOutcomeHooks in battle_mode_hooks.h), which says what that mode does with it. Beside them is what every
// end shares once the mode has its result: the vibration, and the wait before the result screen.
//
// It reads the two sides and the pause panel of the ground, and runs its routines on the battle's component.
#pragma once

#include "battle/core/battle_ground.h"
#include "battle/core/battle_mode_hooks.h"

namespace Lumo {

class BattleOutcome {
 public:
  BattleOutcome(BattleGround& ground, BattleOutcomeHooks& hooks, Component& host)
      : ground(ground), hooks(hooks), host(host) {}

  // Asked after every death. True when a side is down, which decides the wave or the battle.
  bool Decide();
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
  void Defeat();
  Routine VictoryOncePauseCloses();
  Routine AutoTransCoroutine(float waitTime, Callback<> transAction);

  BattleGround& ground;
  BattleOutcomeHooks& hooks;
  Component& host;
  RoutineHandle autoTransCoroutine;
  bool isOver = false;
};

}  // namespace Lumo
