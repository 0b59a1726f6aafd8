// Enemy unit records of the sample battle data, by template name, each built new with its skills and triggers.
#pragma once

#include <string>

#include "battle/data/unit_data.h"

namespace Lumo {

class DummyEnemyUnitData {
 public:
  // A name that is no key is logged and gives a record with only its position and empty lists.
  static Shared<EnemyUnitData> GetEnemyUnitData(const std::string& prefabName, int position);
};

}  // namespace Lumo
