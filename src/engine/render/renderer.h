// Draws all scenes: into the window, or into a picture, which needs no display.
#pragma once

#include "engine/render/sprite.h"

namespace Lumo::Renderer {

void Present();
Bitmap Capture();
// Lets the cameras of one target draw at once, and reads the result.
Bitmap CaptureTarget(Texture& target);

}  // namespace Lumo::Renderer
