// SDL surfaces, for the engine's picture and glyph loaders.
#pragma once

#include <SDL.h>

#include <memory>

#include "engine/render/sprite.h"

namespace Lumo {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// SDL shares one description per pixel format among all surfaces, made with the first of them and freed with the
// last, under a lock of its own that the thread checker cannot see. Held from here on, the formats that pictures and
// glyphs are drawn in and converted to are made once and never freed, instead of by one worker and freed by another.
// Call it before surfaces are made on workers.
void HoldPixelFormats();
// Frees the surface. Throws FormatError with SDL's reason when it is null.
Bitmap ToBitmap(SDL_Surface* adopted);

}  // namespace Lumo
