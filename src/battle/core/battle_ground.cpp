#include "battle/core/battle_ground.h"

#include "battle/unit/unit_manager.h"

namespace Lumo {

bool BattleGround::IsMeantForThisBattle(const SkillEffectData& effect) const {
  return (effect.targetBattle == SkillEffectData::TargetBattleType::None || effect.targetBattle == BattleType()) &&
         (effect.targetBoss.empty() || effect.targetBoss == BossPrefabName());
}

UnitList BattleGround::AllUnits(bool onlyAlive) const {
  return Joined(AllyUnitManager->GetUnitList(onlyAlive), EnemyUnitManager->GetUnitList(onlyAlive));
}

}  // namespace Lumo
