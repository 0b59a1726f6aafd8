// Draws all scenes: into the window, or into a picture, which needs no display.
#pragma once

#include "engine/render/sprite.h"

namespace Lumo::Renderer {

void Present();
Bitmap Capture();

}  // namespace Lumo::Renderer
