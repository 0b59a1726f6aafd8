// The lasting effects that come from the party: its music, leader skills, passive skills and special abilities. It
// reads the two sides of the ground, and asks the mode what kind of battle this is.
#pragma once

#include "battle/core/battle_ground.h"
#include "battle/core/battle_mode_hooks.h"

namespace Lumo {

class BattleEffects {
 public:
  BattleEffects(BattleGround& ground, const BattleKind& kind) : ground(ground), kind(kind) {}

  // False for an effect that is limited to another kind of battle or to another boss.
  bool IsMeantForThisBattle(const SkillEffectData& effect) const;

  void loadMusicEffect(const UnitList& targetUnits, const SharedList<SkillEffectData>& musicEffects);
  // Null skills are skipped.
  void reloadLeaderEffect(const UnitList& targetUnits, const SharedList<PassiveSkillData>& leaderSkills);
  // Every living unit of both sides is a target.
  void ReloadPassiveEffect(const UnitRef& userUnit, bool onlyPermanent);
  void ReloadPassiveEffect(const UnitRef& userUnit, const UnitList& allyUnits, const UnitList& enemyUnits,
                           bool onlyPermanent);
  void RemovePassiveEffectByUnit(const UnitRef& userUnit);
  // Gives newcomers the passive effects of the units that are on the field already.
  void ReceivePassiveEffect(const UnitList& receiveUnitList, bool isPlayerSide);
  void ReloadSpecialAbilityEffect(const UnitRef& unit);
  void AllUnitRefresh(bool onlyAlive);
  // Chooses the field's layout by the largest enemy, and places both sides by it.
  void ModeSettingByEnemySize();

 private:
  void receivePassiveEffect(const UnitList& receiveUnits, const UnitRef& giveUnit, bool isFromEnemy);

  BattleGround& ground;
  const BattleKind& kind;
};

}  // namespace Lumo
