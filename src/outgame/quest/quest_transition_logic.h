// Works out which quest screen to open, and with which parameter.
#pragma once

#include <string>

#include "data/master/records/quest.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct QuestTransitionLogic {
  struct TransitionData {
    std::string SceneName;
    Shared<BaseInitialData> InitData;
  };

  static Shared<TransitionData> CreateTransitionDataToNearestTargetQuest(const Shared<QuestSceneMstRecord>&,
                                                                         const Shared<QuestMstRecord>&) {
    Unbuilt();
    return nullptr;
  }
};

}  // namespace Lumo
