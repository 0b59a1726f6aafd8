// The parameter of the event-movie list of one quest.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct MovieTransitionData : BaseInitialData {
  int QuestMstId = 0;
};

}  // namespace Lumo
