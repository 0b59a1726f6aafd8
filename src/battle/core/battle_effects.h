// The lasting effects that come from the party: its music, leader skills, passive skills and special abilities.
// Built on what every part of the battle reads (battle_ground.h); the loading (battle_loading.h) is built on it.
#pragma once

#include "battle/core/battle_ground.h"

namespace Lumo {

class BattleEffects : public BattleGround {
 public:
  void loadMusicEffect(const UnitList& targetUnits, const SharedList<SkillEffectData>& musicEffects);
  // Null skills are skipped.
  void reloadLeaderEffect(const UnitList& targetUnits, const SharedList<PassiveSkillData>& leaderSkills);
  virtual void ReloadLeaderEffect() = 0;
  virtual void ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent);
  void ReloadPassiveEffect(const UnitRef& userUnit, const UnitList& allyUnits, const UnitList& enemyUnits,
                           bool onlyPermanent);
  void RemovePassiveEffectByUnit(const UnitRef& userUnit);
  // Gives newcomers the passive effects of the units that are on the field already.
  void ReceivePassiveEffect(const UnitList& receiveUnitList, bool isPlayerSide);
  void ReloadSpecialAbilityEffect(const UnitRef& unit);
  void AllUnitRefresh(bool onlyAlive);
  virtual void ModeSettingByEnemySize();

 private:
  void receivePassiveEffect(const UnitList& receiveUnits, const UnitRef& giveUnit, bool isFromEnemy);
};

}  // namespace Lumo
