// What kind of battle this is: the lasting effects and the skills' effects skip those meant for another kind or another
// boss, and the loading leaves the cut-ins out of a battle that omits them. The mode answers it.
#pragma once

#include <string>

#include "battle/data/skill_effect_data.h"

namespace Lumo {

class BattleKind {
 public:
  virtual SkillEffectData::TargetBattleType BattleType() const = 0;
  virtual std::string BossPrefabName() const = 0;
  virtual bool IsOmmitCutinSkill() const = 0;

  // False for an effect that is limited to another kind of battle or to another boss.
  bool IsMeantForThisBattle(const SkillEffectData& effect) const;

 protected:
  ~BattleKind() = default;
};

}  // namespace Lumo
