// The game's one typeface: widths for layout, and cached glyph pictures for drawing.
#pragma once

#include <span>
#include <vector>

#include "engine/render/sprite.h"

namespace Lumo::Font {

struct GlyphKey {
  char32_t letter = 0;
  int pixelSize = 0;
  int outline = 0;
};

// As a fraction of the font size. A comma or full stop is only as wide as its ink and a small margin.
float Advance(char32_t letter);
// A white picture to be centred on the letter's advance, or null for a blank. With `outline` it is the rim alone.
// That of a narrow letter is cut to its ink, which then lands in the middle of its narrow advance.
Shared<Sprite> Glyph(char32_t letter, int pixelSize, int outline = 0);
// Whether the glyph is in the cache, so that asking for it draws nothing.
bool IsDrawn(const GlyphKey& glyph);
// Draws the glyphs that are not in the cache yet side by side on the workers, so that a screen full of new text does
// not hold up its first frame while they are drawn one after another.
void Prepare(const std::vector<GlyphKey>& glyphs);
// Has the workers draw the glyphs that are not in the cache yet, put in it by a later TakeArrived, so that a text first
// shown in a window can wait, unseen, for its letters rather than have the frame draw them.
void DrawLater(std::span<const GlyphKey> glyphs);
// Puts in the cache the glyphs that the workers have drawn since.
void TakeArrived();
// Whether a worker is drawing the glyph.
bool IsComing(const GlyphKey& glyph);

}  // namespace Lumo::Font
