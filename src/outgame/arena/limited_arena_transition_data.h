// The parameters of the limited arena's event screen.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct LimitedArenaTransitionData : BaseInitialData {
  int pvpEventType = 2;
  int limitdArenaMstId = 0;
};

}  // namespace Lumo
