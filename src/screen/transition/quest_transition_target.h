// A quest screen to open and its parameter: where the quest rules send the player, and what the menu locks and event
// entities below the quest screens hand over to reach a stage.
#pragma once

#include <string>

#include "base/shared.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct QuestTransitionTarget {
  std::string SceneName;
  Shared<BaseInitialData> InitData;
};

}  // namespace Lumo
