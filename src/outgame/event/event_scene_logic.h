// Questions about the events as a whole.
#pragma once

#include "base/shared.h"

namespace Lumo {

class EventSceneMstEntity;

struct EventSceneLogic {
  // The events that are open now and have battles, in table order.
  static SharedList<EventSceneMstEntity> GetOpenBattleContentEvents();
};

}  // namespace Lumo
