// How well one attribute does against another.
#pragma once

#include "battle/data/damage_data.h"
#include "battle/data/unit_attribute.h"

namespace Lumo {

// How much an attacker likes a target for its attribute.
enum class TargetPriorityType { High, Medium, Low };

struct AttributeEffect {
  AttributeEffect(UnitAttribute attackAttribute, UnitAttribute defenceAttribute);

  DamageData::DamageType damageType = DamageData::DamageType::Middle;
  float damageRatio = 1;
  TargetPriorityType targetPriorityType = TargetPriorityType::Medium;
  float ctrAddRatio = 0;  // added to the critical chance

 private:
  void SetStrongParameter();
  void SetWeakParameter();
};

}  // namespace Lumo
