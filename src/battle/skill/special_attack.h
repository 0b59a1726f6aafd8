// One skill, loaded for one user.
#pragma once

#include "battle/data/hit_effect.h"
#include "engine/ui/node.h"

namespace Lumo {

class SkillEffect;

class SpecialAttack : public Component {
 public:
  enum class SkillEffectType { None, DamageType, RecoveryType, BuffType, DebuffType };

  HitEffectKind hitEffect{};
  std::string voiceCueName;
  SkillEffectType effectType{};
  SharedList<SkillEffect> SkillEffectList;
  ui::Node skillHitEffectObj;
  std::string SkillHitEffectPositionObjName;
  int DamageMagnification = 100;
};

}  // namespace Lumo
