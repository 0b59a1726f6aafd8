// The end of a battle: the retreat, the side that has fallen, the vibration and the wait before the result screen. It
// reads the ground's state and managers, tells the battle's hooks of a defeat or a victory, and runs its routines on
// the battle's component.
#pragma once

#include "battle/core/battle_ground.h"
#include "battle/core/battle_mode_hooks.h"

namespace Lumo {

class BattleEnding {
 public:
  BattleEnding(BattleGround& ground, BattleModeHooks& hooks, Component& host)
      : ground(ground), hooks(hooks), host(host) {}

  // The victory once the pause panel has closed.
  Routine RetireAfterVictory();
  void Retire();
  void AllyAllDead();
  void battleEnd();
  // Calls `transAction` after the wait, once the state is Transition. A second call replaces the first.
  void StartAutoTransCoroutine(float waitTime, Callback<> transAction);
  void StopAutoTrans();

 private:
  Routine AutoTransCoroutine(float waitTime, Callback<> transAction);

  BattleGround& ground;
  BattleModeHooks& hooks;
  Component& host;
  RoutineHandle autoTransCoroutine;
};

}  // namespace Lumo
