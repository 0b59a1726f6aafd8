// One hit: its points, where it came from, and how the target answered it.
#pragma once

#include <vector>

#include "base/math.h"
#include "base/shared.h"
#include "battle/data/hit_effect.h"
#include "battle/data/unit_list.h"

namespace Lumo {

struct DamageData {
  enum class SourceType {
    NormalAttack,
    SpecialAttack,
    CounterAttack,
    AdditionalAttack,
    StateDamage,
    SuddenDeath,
    Reflect,
    AdditionalDamage,
    Dummy
  };
  // The attribute match-up, as the attacker sees it.
  enum class DamageType { Strong, Middle, Weak };
  using EffectType = HitEffectKind;
  enum class AttackReactionSkillType {
    Invincible,
    Invalid,
    DamageCut,
    Block,
    BreakInvincible,
    BreakDamageCut,
    InvalidDamageDown,
    None,
    BreakBlock
  };

  // A hit that no damage rule made: not critical, not missed, of a middle match-up.
  static Shared<DamageData> Plain(int point, SourceType source, UnitRef attackUnit = {},
                                  EffectType effectType = EffectType::None) {
    return MakeShared<DamageData>(DamageData{
        .point = point, .sourceType = source, .attackUnit = std::move(attackUnit), .effectType = effectType});
  }

  // What the target loses.
  int GetTotalDatamePoint() const { return ToInt(static_cast<double>(point) + attachPoint); }
  // Only a unit's own blow can be reflected or followed by additional damage.
  bool IsAttack() const { return sourceType <= SourceType::AdditionalAttack; }

  int point = 0;
  SourceType sourceType = SourceType::NormalAttack;
  UnitRef attackUnit;
  DamageType damageType = DamageType::Middle;
  EffectType effectType = EffectType::None;
  bool isCritical = false;
  bool isInvincibleDamage = false;  // nullified or missed
  int attachPoint = 0;
  bool isMiss = false;
  std::vector<AttackReactionSkillType> attackReactionSkillList;
};

}  // namespace Lumo
