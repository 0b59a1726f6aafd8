// Works out one hit of one unit on another. Besides making the record, a calculation rolls the critical and the
// blocks, spends the defender's hit nullifiers, and leaves on both units what reflection and draining need later.
#pragma once

#include "battle/data/damage_data.h"
#include "core/singleton.h"

namespace Lumo {

class DamageSkillEffect;

class BattleDamageCalculator : public Telmo::SingletonSceneAgent<BattleDamageCalculator> {
 public:
  Shared<DamageData> CalcDamageForNormalAttack(GeneralUnitController& attackUnit,
                                               GeneralUnitController& defenceUnit) const;
  Shared<DamageData> CalcDamageForPhysicalAttack(GeneralUnitController& attackUnit, GeneralUnitController& defenceUnit,
                                                 const DamageSkillEffect& damageSkillEffect) const;
  Shared<DamageData> CalcDamageForPeculiarAttack(GeneralUnitController& attackUnit, GeneralUnitController& defenceUnit,
                                                 const DamageSkillEffect& damageSkillEffect) const;
  // The second blow of the attacker's additional-damage states on a unit that it has just hit, or null.
  Shared<DamageData> CalcAdditionalDamage(GeneralUnitController& attackUnit, GeneralUnitController& receiveUnit) const;

  float DamageUpRatio = 1;  // on every hit of the player's side
};

}  // namespace Lumo
