// The parameter record of the card growth screens.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct CardTransitionData : BaseInitialData {
  // The selection that the screen starts in.
  enum Type { BASE_SELECT = 1, MATERIAL_SELECT = 2, INIT_SELECT = 3 };

  int SelectType = 0;
};

}  // namespace Lumo
