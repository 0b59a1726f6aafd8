// The parameters of the card list screens.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct CardTransitionData : BaseInitialData {
  enum class Type { BASE_SELECT = 1, MATERIAL_SELECT, INIT_SELECT };

  Type SelectType = Type::INIT_SELECT;
};

}  // namespace Lumo
