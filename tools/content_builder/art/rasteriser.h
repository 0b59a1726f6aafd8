// Turns SVG into PNG. Results are kept in the user's cache folder by content, so that every checkout and build type
// on a machine draws each picture once.
#pragma once

#include <cairo.h>

#include <string>

#include "part_library.h"

namespace Lumo::Art {

struct Raster {
  int left = 0;  // the part of the document that the PNG shows
  int top = 0;
  int width = 0;
  int height = 0;
  std::string png;
};

// Throws std::runtime_error.
std::string EncodePng(cairo_surface_t* surface);

// With `trim`, the empty margins are cut away.
Raster Rasterise(const Document& document, bool trim);

}  // namespace Lumo::Art
