// Puts a figure's layers on one picture, so that the window draws a figure's parts from one texture, in one draw,
// rather than one draw a part.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "rasteriser.h"

namespace Lumo::Art {

struct Sheet {
  struct Place {
    int x = 0, y = 0;  // of the layer's top left corner on the sheet
  };
  std::vector<Place> places;  // one for each layer, in their order
  std::string png;
};

// A sheet of more texels would cost the frame that makes its texture several milliseconds when its figure is shown at
// full size, as a standing character is: the driver clears a new texture, about 3 ms for 4 MB. Such layers keep files
// of their own, which the window makes one by one over frames.
constexpr int64_t kMostSheetTexels = 1 << 20;

// Layers lie side by side, the tallest first, with a clear gutter between them: a figure drawn at a quarter of its size
// halves the sheet twice, and a gutter of that many texels keeps each part's edge clear of its neighbours'. None when
// the sheet would be larger than kMostSheetTexels.
std::optional<Sheet> PackLayers(const std::vector<Raster>& layers);

}  // namespace Lumo::Art
