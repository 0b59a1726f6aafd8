// The end of a battle: the retreat, the side that has fallen, the vibration and the wait before the result screen.
// Built on the loading (battle_loading.h); the action cycle (battle_cycle.h) is built on it.
#pragma once

#include "battle/core/battle_loading.h"

namespace Lumo {

class BattleEnding : public BattleLoading {
 public:
  virtual void Retire();
  virtual void GameOver() = 0;
  virtual void AllyAllDead();
  virtual void EnemyAllDead() = 0;
  virtual void battleEnd();
  // Calls `transAction` after the wait, once the state is Transition. A second call replaces the first.
  void StartAutoTransCoroutine(float waitTime, Callback<> transAction);
  void StopAutoTrans();

 protected:
  virtual Routine RetireAfterVictory();

 private:
  Routine AutoTransCoroutine(float waitTime, Callback<> transAction);

  RoutineHandle autoTransCoroutine;
};

}  // namespace Lumo
