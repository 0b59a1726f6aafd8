// Draws all scenes: into the window, or into a picture, which needs no display.
#pragma once

#include <cstdint>

#include "engine/render/sprite.h"

namespace Lumo::Renderer {

void Present();
Bitmap Capture();
// Lets the cameras of one target draw at once, and reads the result.
Bitmap CaptureTarget(Texture& target);
// Whether the window's last frame was drawn in `frame` or later and was whole: it left out no picture still on its way
// and no text waited for its letters, so that all it was given showed. Always, where nothing is shown late.
bool DrewWholeSince(int64_t frame);

}  // namespace Lumo::Renderer
