// A window's renderer of SDL's own, drawing into a small surface, for as long as it lives: the device then draws as it
// does in a window, where pictures made on workers arrive frames late.
#pragma once

#include <SDL_render.h>

#include "engine/render/device.h"

namespace Lumo {

struct SoftwareWindow {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);

  SoftwareWindow() { Device::Get().Use(renderer); }
  SoftwareWindow(const SoftwareWindow&) = delete;
  SoftwareWindow& operator=(const SoftwareWindow&) = delete;
  ~SoftwareWindow() {
    Device::Get().Use(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

}  // namespace Lumo
