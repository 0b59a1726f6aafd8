// What a kind of battle answers to the battle's parts: one small interface for each part that must hear the mode.
// BattleManager (battle_manager.h) answers them with the common behaviour, and a mode overrides what it changes, so
// that a mode's answer is the one the part hears (an arena's GotoNextAttack wraps the cycle's at each decision, the
// cycle's own calls included).
#pragma once

#include <string>

#include "battle/effect/battle_kind.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

// The steps of the action cycle that a mode replaces or wraps. ConditionalSkillAction and NormalSkillAction must end
// in AutoSkillPerform, PassedThroughSkillAction or NormalAttackStart.
class BattleTurnHooks {
 public:
  // True while the cycle must wait, for example while a unit steps in for a fallen one.
  virtual bool IsDuringTurnWaiting() const = 0;
  virtual void GotoNextAttack(bool isReload) = 0;
  virtual void ConditionalSkillAction() = 0;
  virtual void NormalSkillAction() = 0;
  virtual void NormalAttackEnd(const Shared<UnitList>& deadUnitList) = 0;
  // A revived unit's passive skills reach the field again.
  virtual void ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent) = 0;

 protected:
  ~BattleTurnHooks() = default;
};

// A battle's outcome, as BattleOutcome (battle_outcome.h) holds it: undecided, won or lost, and how.
enum class BattleResult { Undecided, Won, Lost };
enum class BattleEnding { None, Felled, Retreat, LastTurn, ContinueDeclined };
struct BattleDecision {
  BattleResult result = BattleResult::Undecided;
  BattleEnding ending = BattleEnding::None;
};

// What a mode answers to BattleOutcome, which decides once.
class BattleOutcomeHooks {
 public:
  // Whether a side that is down has more to come: a wave after this one, or a quest's continue for a fallen party.
  // Such a side decides nothing yet.
  virtual bool IsLastWave() const = 0;
  virtual bool OffersContinue() const = 0;
  // Whether someone would step in for the fallen (the friend waiting, a reserve, a sub), asked at the blow.
  virtual bool CanStepIn(const UnitList& fallen) const = 0;
  // Asked after the action that felled them: sends in whoever steps in for the fallen, and is true when someone does.
  // The battle then goes on, unless it is won.
  virtual bool StepIn(const UnitList& fallen) = 0;
  // Whether a retreat waits for the action under way to end, whose blow may still decide the battle.
  virtual bool LetsActionEndBeforeRetreat() const = 0;
  // The outcome is set, at that moment: the mode keeps what it will send, a loss as a win.
  virtual void KeepOutcome(const BattleDecision& decision) = 0;
  // Once the action under way has ended, and a second later and once the pause panel is closed: the victory's
  // presentation, or in a battle of waves the end of one.
  virtual void EnemyAllDead() = 0;
  // The player's side is down and nobody steps in: the defeat's presentation, or the continue that a quest offers.
  virtual void AllyAllDead() = 0;
  // The battle is lost otherwise (a retreat, a continue declined, the last turn's count): the defeat's presentation.
  virtual void GameOver() = 0;

 protected:
  ~BattleOutcomeHooks() = default;
};

}  // namespace Lumo
