// The parameter of the radio's episode list.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct RadioTransitionData : BaseInitialData {
  int RadioMstId = 0;
};

}  // namespace Lumo
