// The missions that a card's growth achieved, shown over the growth screen once it has opened.
#pragma once

#include <string>
#include <vector>

#include "engine/routine/routine.h"

namespace Lumo {

// Opens the mission popup a frame later with the titles then in `titles`, a list that outlives every screen, and
// empties it when the popup closes.
Routine OpenMissionsNextFrame(std::vector<std::string>* titles);

}  // namespace Lumo
