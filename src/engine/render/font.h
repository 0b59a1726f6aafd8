// The game's one typeface: widths for layout, and cached glyph pictures for drawing.
#pragma once

#include "engine/render/sprite.h"

namespace Lumo::Font {

// As a fraction of the font size.
float Advance(char32_t letter);
// A white picture to be centred on the letter's cell, or null for a blank. With `outline` it is the rim alone.
Shared<Sprite> Glyph(char32_t letter, int pixelSize, int outline = 0);

}  // namespace Lumo::Font
