/*
 * Lets an effect through when its battle limit and its boss limit are each unset or matching.
 */
#include "battle/effect/battle_kind.h"

namespace Lumo {

bool BattleKind::IsMeantForThisBattle(const SkillEffectData& effect) const {
  return (effect.targetBattle == SkillEffectData::TargetBattleType::None || effect.targetBattle == BattleType()) &&
         (effect.targetBoss.empty() || effect.targetBoss == BossPrefabName());
}

}  // namespace Lumo
