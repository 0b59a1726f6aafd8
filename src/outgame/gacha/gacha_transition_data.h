// The parameter of the gacha screen: the gacha to open on.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct GachaTransitionData : BaseInitialData {
  std::string GachaType;
};

}  // namespace Lumo
