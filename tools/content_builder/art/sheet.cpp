#include "sheet.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <string_view>

namespace Lumo::Art {
namespace {

struct FreeSurface {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct FreePen {
  void operator()(cairo_t* pen) const { cairo_destroy(pen); }
};
using Surface = std::unique_ptr<cairo_surface_t, FreeSurface>;

// Clear texels between two layers, and the step of their corners: a multiple of four keeps a part's texels together
// when the sheet is halved twice.
constexpr int kGutter = 4;

int RoundUp(int value) { return (value + kGutter - 1) / kGutter * kGutter; }

int CellWidth(const Raster& layer) { return RoundUp(layer.width) + kGutter; }
int CellHeight(const Raster& layer) { return RoundUp(layer.height) + kGutter; }

// Places each layer, the tallest first, where its top stays lowest over the layers placed before it (a skyline of
// their bottoms, as the sheet grows down). Gives the sheet's height.
int Arrange(const std::vector<Raster>& layers, const std::vector<size_t>& order, int width,
            std::vector<Sheet::Place>& places) {
  struct Span {
    int x = 0, width = 0, y = 0;
  };
  std::vector<Span> skyline = {{0, width, 0}};
  int height = 1;
  for (const size_t i : order) {
    const int cellWidth = CellWidth(layers[i]);
    size_t bestStart = skyline.size();
    int bestY = std::numeric_limits<int>::max();
    for (size_t start = 0; start < skyline.size() && skyline[start].x + cellWidth <= width; ++start) {
      int y = 0;
      for (size_t span = start; span < skyline.size() && skyline[span].x < skyline[start].x + cellWidth; ++span) {
        y = std::max(y, skyline[span].y);
      }
      if (y < bestY) {
        bestY = y;
        bestStart = start;
      }
    }
    const int x = skyline.at(bestStart).x;
    places[i] = {x, bestY};
    const int bottom = bestY + CellHeight(layers[i]);
    height = std::max(height, bottom);
    // The spans under the layer give way to one at its bottom; a span it covers in part keeps the rest.
    std::vector<Span> next(skyline.begin(), skyline.begin() + static_cast<std::ptrdiff_t>(bestStart));
    next.push_back({x, cellWidth, bottom});
    for (size_t span = bestStart; span < skyline.size(); ++span) {
      const int end = skyline[span].x + skyline[span].width;
      if (end <= x + cellWidth) continue;
      const int from = std::max(skyline[span].x, x + cellWidth);
      next.push_back({from, end - from, skyline[span].y});
    }
    skyline = std::move(next);
  }
  return height;
}

// Of the widths from the widest layer's to twice that of a square, the one that leaves the least of the sheet empty.
std::vector<Sheet::Place> Arrange(const std::vector<Raster>& layers, int& width, int& height) {
  std::vector<size_t> order(layers.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::ranges::stable_sort(order, std::greater<>(), [&](size_t i) { return layers[i].height; });
  double area = 0;
  int widest = 0;
  for (const Raster& layer : layers) {
    area += static_cast<double>(CellWidth(layer)) * CellHeight(layer);
    widest = std::max(widest, CellWidth(layer));
  }
  std::vector<Sheet::Place> places(layers.size());
  double best = std::numeric_limits<double>::max();
  for (int tried = widest; tried <= std::max(widest, 2 * static_cast<int>(std::sqrt(area))); tried += kGutter) {
    const int tall = Arrange(layers, order, tried, places);
    if (static_cast<double>(tried) * tall < best) {
      best = static_cast<double>(tried) * tall;
      width = tried;
      height = tall;
    }
  }
  Arrange(layers, order, width, places);
  return places;
}

Surface Decoded(const std::string& png) {
  std::string_view rest = png;
  const auto read = [](void* from, unsigned char* bytes, unsigned size) {
    auto& left = *static_cast<std::string_view*>(from);
    if (left.size() < size) return CAIRO_STATUS_READ_ERROR;
    std::copy_n(left.data(), size, bytes);
    left.remove_prefix(size);
    return CAIRO_STATUS_SUCCESS;
  };
  Surface surface(cairo_image_surface_create_from_png_stream(read, &rest));
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cannot read a layer");
  return surface;
}

}  // namespace

std::optional<Sheet> PackLayers(const std::vector<Raster>& layers) {
  int width = 0, height = 0;
  Sheet sheet{.places = Arrange(layers, width, height)};
  if (static_cast<int64_t>(width) * height > kMostSheetTexels) return std::nullopt;
  const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
  const std::unique_ptr<cairo_t, FreePen> pen(cairo_create(surface.get()));
  cairo_set_operator(pen.get(), CAIRO_OPERATOR_SOURCE);
  for (size_t i = 0; i < layers.size(); ++i) {
    const auto layer = Decoded(layers[i].png);
    cairo_set_source_surface(pen.get(), layer.get(), sheet.places[i].x, sheet.places[i].y);
    cairo_rectangle(pen.get(), sheet.places[i].x, sheet.places[i].y, layers[i].width, layers[i].height);
    cairo_fill(pen.get());
  }
  sheet.png = EncodePng(surface.get());
  return sheet;
}

}  // namespace Lumo::Art
