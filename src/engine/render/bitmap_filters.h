// Pixel work that stands in for shaders and mipmaps.
#pragma once

#include "engine/render/graphic.h"

namespace Lumo {

// Half the width and height, `times` times over.
Bitmap Halved(Bitmap bitmap, int times);
void ApplyTone(Bitmap& bitmap, Tone tone);
Color WithTone(Color color, Tone tone);
// Keeps only the shape.
void Whiten(Bitmap& bitmap);
// Gives invisible pixels a neighbour's colour, or filtering would draw a dark rim around everything.
void BleedColors(Bitmap& bitmap);

}  // namespace Lumo
