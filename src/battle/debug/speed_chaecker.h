// A developer's view of every unit's speed gauge.
#pragma once

#include "battle/unit/unit_list.h"
#include "engine/scene/component.h"

namespace Lumo {

class SpeedChaecker : public Component {
 public:
  void Init(const UnitList& allyUnits, const UnitList& enemyUnits) { Unbuilt(); }
};

}  // namespace Lumo
