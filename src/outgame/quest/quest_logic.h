// Which quests are open, and what opens the others.
#pragma once

#include <string>

#include "data/master/records/quest.h"

namespace Lumo {

struct QuestLogic {
  static std::string GetOpenRequirementMessage(const Shared<QuestSceneMstRecord>&) {
    Unbuilt();
    return "";
  }
};

}  // namespace Lumo
