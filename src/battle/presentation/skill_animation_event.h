// Answers the events of a skill's cut-in animation.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class SkillAnimationEvent : public Component {
 public:
  Routine LoadResources() {
    Unbuilt();
    return {};
  }
};

}  // namespace Lumo
