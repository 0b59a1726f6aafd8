// The parameters of the screen on which a party member is chosen.
#pragma once

#include <string>

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct PartyUnitSelectInitData : BaseInitialData {
  std::string returnSceneName;
};

}  // namespace Lumo
