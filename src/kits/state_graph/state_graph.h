// Runs a graph of states, each with its actions.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class StateGraph : public Component {
 public:
  // Every action of that class, in state and action order.
  template <class Action>
  std::vector<Ref<Action>> ActionsOf() const {
    Unbuilt();
    return {};
  }
};

}  // namespace Lumo
