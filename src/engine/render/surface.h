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

// Frees the surface. Throws FormatError with SDL's reason when it is null.
Bitmap ToBitmap(SDL_Surface* adopted);

}  // namespace Lumo
