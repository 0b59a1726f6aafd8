// The parameter of the mission screen: the tab to open on.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct MissionTransitionData : BaseInitialData {
  int Category = 0;
  int LimitedType = 0;
};

}  // namespace Lumo
