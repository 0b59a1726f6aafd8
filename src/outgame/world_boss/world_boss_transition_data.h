// The parameters of the world boss screens.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct WorldBossFriendTransitionData : BaseInitialData {};

}  // namespace Lumo
