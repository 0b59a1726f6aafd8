// An action of the enemies' graph that tests one kind of action condition.
#pragma once

#include "base/lifetime.h"

namespace Lumo {

class GeneralUnitController;
struct EnemyActionConditionData;

class ConditionalCheckerBase : public Lifetime {
 public:
  bool IsTargetConditionData(const EnemyActionConditionData& data) const {
    Unbuilt();
    return false;
  }
  bool IsConditionMatchedWhenNormalAttack(GeneralUnitController& unit) {
    Unbuilt();
    return false;
  }
};

}  // namespace Lumo
