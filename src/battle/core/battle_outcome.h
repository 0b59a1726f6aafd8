// The one home of a battle's outcome: undecided, won or lost, and how. It is set once, by whatever ends the battle (the
// blow that fells the last of a side, once no revival, guts or step-in can lift it; the player's retreat; the last
// turn's count of HP; a continue declined), and refused a second time. Every mode reads it; none keeps a "decided" of
// its own. At the moment it is set the mode keeps what it will send (BattleOutcomeHooks::KeepOutcome), a loss as a win,
// so that what follows (the motion's end, the second before the banner, the pause panel, the banner) is presentation,
// which the outcome starts once the action under way has ended, through the mode's EnemyAllDead, AllyAllDead and
// GameOver. Beside it is what every end shares: the vibration, and the wait before the result screen.
//
// It reads the two sides, the music switch and the skills of the ground, and runs its routines on the battle's
// component.
#pragma once

#include <cstdint>

#include "battle/core/battle_ground.h"
#include "battle/core/battle_mode_hooks.h"

namespace Lumo {

class BattleOutcome {
 public:
  BattleOutcome(BattleGround& ground, BattleOutcomeHooks& hooks, Component& host)
      : ground(ground), hooks(hooks), host(host) {}

  // At the blow: a unit has fallen. When its side is down and nothing can lift it, the battle is decided here.
  void Felled();
  // After the action under way, with the fallen who stay down: sends in whoever steps in, and starts what follows a
  // side that is down: a wave's end, the victory, the defeat or the continue that a quest offers. True when a side is
  // down, and the fight stops there.
  bool Decide(const UnitList& fallen);
  // The player's retreat from the pause panel. Lost at once, or, in a mode that lets the action under way end first,
  // at TakeRetreat; refused once the battle is decided.
  void Retire();
  bool IsRetreatAsked() const { return isRetreatAsked; }
  // Where the action under way has ended: the retreat that waited for it.
  void TakeRetreat();
  // In a battle of limited turns, after the last: the side with more HP left wins, and the player keeps a tie.
  void DecideByHp();
  // A quest's party is down and the player declines to continue.
  void DeclineContinue();

  const BattleDecision& Decision() const { return decision; }
  bool IsOver() const { return decision.result != BattleResult::Undecided; }
  bool IsWon() const { return decision.result == BattleResult::Won; }
  bool IsLost() const { return decision.result == BattleResult::Lost; }
  bool IsRetreat() const { return decision.ending == BattleEnding::Retreat; }
  // The frame in which the outcome was set, 0 while it is not.
  int64_t DecidedFrame() const { return decidedFrame; }

  // What every end does as its presentation begins.
  void battleEnd();
  // Calls `transAction` after the wait, once the state is Transition. A second call replaces the first.
  void StartAutoTransCoroutine(float waitTime, Callback<> transAction);
  void StopAutoTrans();

 private:
  // Sets the outcome once, and has the mode keep it. False when it was set before.
  bool Set(BattleResult result, BattleEnding ending);
  bool WillStandAgain(const UnitManager& side) const;
  void Victory();
  void Defeat();
  // The way off the field after a victory: it waits while the pause panel is open, then tells the mode.
  Routine RetireAfterVictory();
  Routine AutoTransCoroutine(float waitTime, Callback<> transAction);

  BattleGround& ground;
  BattleOutcomeHooks& hooks;
  Component& host;
  RoutineHandle autoTransCoroutine;
  BattleDecision decision;
  int64_t decidedFrame = 0;
  bool isRetreatAsked = false;
  bool isPresented = false;  // the decided end's presentation has begun
};

}  // namespace Lumo
