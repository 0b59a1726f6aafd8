// The parameters of the quest screens.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

// Derives from BaseInitialData because the scene calls take their parameters as that base.
struct QuestTransitionData : BaseInitialData {
  int QuestType = 0;
};

struct QuestChapterTransitionData : QuestTransitionData {
  int QuestMstId = 0;
};

// Not related by inheritance to the chapter parameters, despite the equal field.
struct QuestSceneTransitionData : QuestTransitionData {
  int QuestMstId = 0;
};

struct QuestFriendTransitionData : QuestTransitionData {};

struct QuestPartyTransitionData : QuestTransitionData {};

}  // namespace Lumo
