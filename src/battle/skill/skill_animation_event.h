// Receives the animation events of a skill's cut-in.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class SkillAnimationEvent : public Component {};

}  // namespace Lumo
