// Pictures drawn from SVG, kept in the cache folder by the digest of their text and their size, so that a second start
// or a screen that comes back reads them instead of drawing them again. The oldest files go once the folder holds more
// than kBudget bytes; a damaged or cut file is drawn again. Any thread may call it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/render/sprite.h"

namespace Lumo::RasterCache {

constexpr uintmax_t kBudget = uintmax_t{96} << 20;

Bitmap Rasterise(const std::string& svg, float scale);
// How many pictures were drawn from SVG rather than read, since the start.
int64_t DrawnCount();

}  // namespace Lumo::RasterCache
