// Loads ahead what a screen about to come will show: a picture, and the bundles of each character who may stand in a
// character view for a scene code. A screen that knows where a tap leads calls it while it is still up, so that the
// next screen finds those files installed and loaded, where it would otherwise wait for an install check, a download
// and a read in turn. Nothing pins what it loads: it goes at the next change of screen, as the next screen's own would.
#pragma once

#include <string>

#include "data/entity/scene_code.h"

namespace Lumo::LoadAhead {

void Picture(const std::string& path);
// Each character that a view of this scene code may draw.
void Characters(SceneCode code);
// A screen's painted place by its name, and its featured character unless the code is None.
void Backgrounds(const std::string& picture, SceneCode featured);

}  // namespace Lumo::LoadAhead
