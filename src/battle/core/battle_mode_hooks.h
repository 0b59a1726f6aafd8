// What a kind of battle supplies to the battle manager, or replaces of what it does: one list, in the order in which a
// battle meets them. BattleManager (battle_manager.h) answers each hook with the common behaviour, but for those that
// every mode must write; its parts call the hooks, so that a mode's answer is the one they hear.
#pragma once

#include <string>
#include <vector>

#include "battle/unit/general_unit_controller.h"

namespace Lumo {

class BattleModeHooks {
 public:
  // What kind of battle this is. Effects meant for another kind, or for another boss, are not applied.
  virtual SkillEffectData::TargetBattleType BattleType() const = 0;
  virtual std::string BossPrefabName() const = 0;
  virtual bool IsOmmitCutinSkill() const = 0;
  virtual std::string OmmitCutinSkillMsg() const = 0;
  virtual bool IsLimitedPassiveSkill() const = 0;
  virtual bool IsAutoMode() const = 0;

  // Building the battle. Init runs once the player is logged in; the first setAssetBundleNames gathers the battle's
  // units and hands them to the second.
  virtual Routine Init() = 0;
  virtual void setAssetBundleNames() = 0;
  virtual void setAssetBundleNames(const SharedList<UnitData>& unitDataList, std::vector<std::string> iconNameList,
                                   std::vector<std::string> backgroundNameList) = 0;
  virtual Routine readCueSheets(SharedList<UnitData> unitDataList) = 0;
  virtual Routine SkillPrefabSetup(SharedList<UnitData> units) = 0;

  // The lasting effects. ReloadLeaderEffect applies the battle's leader skills at every wave's set-up.
  virtual void ReloadLeaderEffect() = 0;
  virtual void ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent) = 0;
  virtual void ModeSettingByEnemySize() = 0;

  // The action cycle. ConditionalSkillAction and NormalSkillAction must end in AutoSkillPerform,
  // PassedThroughSkillAction or NormalAttackStart.
  virtual bool IsDuringTurnWaiting() const = 0;
  virtual void GotoNextAttack(bool isReload) = 0;
  virtual bool canAllySkillStart() const = 0;
  virtual void ConditionalSkillAction() = 0;
  virtual void NormalSkillAction() = 0;
  virtual void NormalAttackStart() = 0;
  virtual void NormalAttackEnd(const Shared<UnitList>& deadUnitList) = 0;
  virtual bool TreatmentAfterDeath(const Shared<UnitList>& deadUnitList) = 0;
  virtual void WaveTurnIncrement() = 0;
  virtual void WaveTurnReset(int turnCount) = 0;

  // The end of a battle.
  virtual Routine RetireAfterVictory() = 0;
  virtual void Retire() = 0;
  virtual void GameOver() = 0;
  virtual void AllyAllDead() = 0;
  virtual void EnemyAllDead() = 0;
  virtual void battleEnd() = 0;

  // The player's options.
  virtual void AutoSwitch() = 0;
  virtual void SpeedChange() = 0;
  virtual void SetSpeed() = 0;
  virtual void speedChangeReflect() = 0;
  virtual void OnClickBackButton() = 0;

 protected:
  ~BattleModeHooks() = default;
};

}  // namespace Lumo
