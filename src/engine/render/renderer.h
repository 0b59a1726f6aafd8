// Draws all scenes: into the window, or into a picture, which needs no display.
#pragma once

#include <cstdint>

#include "engine/render/sprite.h"

namespace Lumo::Renderer {

void Present();
Bitmap Capture();
// Lets the cameras of one target draw at once, and reads the result.
Bitmap CaptureTarget(Texture& target);
// Draws the cameras of one target as a capture would, but in a window leaves out what is not on the device yet and has
// the workers make it, as the window's frame does. Whether all of it was there, letters too: drawn again in the frames
// after until it is, so that its capture then makes no picture nor letter in its own frame. Always, where nothing is
// shown late.
bool ReadyTarget(Texture& target);
// Whether the window's last frame was drawn in `frame` or later and was whole: it left out no picture still on its way
// and no text waited for its letters, so that all it was given showed. Always, where nothing is shown late.
bool DrewWholeSince(int64_t frame);

}  // namespace Lumo::Renderer
