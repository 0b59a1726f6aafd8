// Ally unit records of the sample battle data, by template name, each built new with its skills, passive, support
// card and song.
#pragma once

#include <string>

#include "battle/data/unit_data.h"

namespace Lumo {

class DummyAllyUnitData {
 public:
  // A name that is no key is logged and gives a record with only its position, tribe 13 and empty lists.
  static Shared<AllyUnitData> GetAllyUnitData(const std::string& prefabName, int position);
};

}  // namespace Lumo
