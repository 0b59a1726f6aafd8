// The rules that all stage lists share.
#pragma once

#include "data/master/records/quest.h"
#include "data/player/records/quest_records.h"

namespace Lumo {

class QuestSceneBaseLogic {
 public:
  static SharedList<QuestSceneMstRecord> GetNoneClearedPrevQuests(const Shared<QuestSceneMstRecord>&,
                                                                  const Shared<QuestProgressDataRecord>&) {
    Unbuilt();
    return {};
  }
};

}  // namespace Lumo
