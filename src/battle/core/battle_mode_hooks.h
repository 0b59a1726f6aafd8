// What a kind of battle answers to the battle's parts: one small interface for each part that must hear the mode.
// BattleManager (battle_manager.h) answers them with the common behaviour, and a mode overrides what it changes, so
// that a mode's answer is the one the part hears (an arena's GotoNextAttack wraps the cycle's at each decision, the
// cycle's own calls included).
#pragma once

#include <string>

#include "battle/unit/general_unit_controller.h"

namespace Lumo {

// What kind of battle this is: the lasting effects skip those meant for another kind or another boss, and the loading
// leaves the cut-ins out of a battle that omits them.
class BattleKind {
 public:
  virtual SkillEffectData::TargetBattleType BattleType() const = 0;
  virtual std::string BossPrefabName() const = 0;
  virtual bool IsOmmitCutinSkill() const = 0;

 protected:
  ~BattleKind() = default;
};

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

// What a mode answers to BattleOutcome (battle_outcome.h), which decides once: it asks who steps in, then decides.
class BattleOutcomeHooks {
 public:
  // Asked after a death in the fight, before anything is decided: sends in whoever steps in for the fallen (the friend
  // waiting, a reserve, a sub), and is true when someone does. The battle then goes on, unless it is won.
  virtual bool StepIn(const UnitList& fallen) = 0;
  // The enemies' side is down, at that moment: a mode that reports a won battle keeps what it will send, so that what
  // follows (the second before the banner, the pause panel, the banner) is presentation. In a battle of waves only the
  // last wave's counts.
  virtual void KeepVictory() = 0;
  // A second later, once the pause panel is closed: the victory's presentation, or in a battle of waves the end of one.
  virtual void EnemyAllDead() = 0;
  // The player's side is down and nobody steps in: the defeat, which a quest may first offer to continue.
  virtual void AllyAllDead() = 0;
  // The battle is lost: a retreat, or a defeat that stands.
  virtual void GameOver() = 0;

 protected:
  ~BattleOutcomeHooks() = default;
};

}  // namespace Lumo
