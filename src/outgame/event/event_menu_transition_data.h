// The parameter of an event's page.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct EventMenuTransitionData : BaseInitialData {
  int EventSceneMstId = 0;
};

}  // namespace Lumo
