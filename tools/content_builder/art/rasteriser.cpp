/*
 * Draws an SVG document to PNG through librsvg and cairo, or takes the result of an earlier run
 * from a cache folder. Rasterise names the cache entry by the SVG's digest; on a miss Draw
 * renders, with InkedArea finding what to keep when trimming, and the result is stored with its
 * area in front. The area has to travel with the PNG, which does not itself say where in the
 * document it lay.
 */
#include "rasteriser.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "files.h"

namespace Lumo::Art {
namespace {
namespace fs = std::filesystem;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;

fs::path CacheFolder() {
  if (const char* cache = std::getenv("XDG_CACHE_HOME")) return fs::path(cache) / "lumo-content/pictures";
  if (const char* home = std::getenv("HOME")) return fs::path(home) / ".cache/lumo-content/pictures";
  return fs::temp_directory_path() / "lumo-content/pictures";
}

void ThrowIfSet(GError* error) {
  if (!error) return;
  // Takes ownership: the message is copied into the exception before the error is freed.
  const Owned<GError, g_error_free> owned(error);
  throw std::runtime_error(std::string("bad SVG: ") + error->message);
}

Raster InkedArea(RsvgHandle* svg, const RsvgRectangle& page) {
  RsvgRectangle ink{};
  GError* error = nullptr;
  rsvg_handle_get_geometry_for_layer(svg, nullptr, &page, &ink, nullptr, &error);
  ThrowIfSet(error);
  constexpr double kMargin = 2;  // keeps filtered edges smooth
  const auto within = [](double value, double limit) { return static_cast<int>(std::clamp(value, 0.0, limit)); };
  Raster area{.left = within(ink.x - kMargin, page.width), .top = within(ink.y - kMargin, page.height)};
  // The cast rounds down, as the value is clamped to 0 or more. Ink from 10.4 to 30.6 on a page
  // 128 wide gives left 8, right 33 and width 25. At least one pixel is kept, as PNG has no empty
  // pictures.
  area.width = std::max(1, within(std::ceil(ink.x + ink.width + kMargin), page.width) - area.left);
  area.height = std::max(1, within(std::ceil(ink.y + ink.height + kMargin), page.height) - area.top);
  return area;
}

Raster Draw(const Document& document, bool trim) {
  GError* error = nullptr;
  const Owned<RsvgHandle, g_object_unref> svg(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.svg.data()), document.svg.size(), &error));
  ThrowIfSet(error);
  const RsvgRectangle page{0, 0, static_cast<double>(document.width), static_cast<double>(document.height)};
  Raster raster = trim ? InkedArea(svg.get(), page) : Raster{.width = document.width, .height = document.height};

  const Owned<cairo_surface_t, cairo_surface_destroy> surface(
      cairo_image_surface_create(CAIRO_FORMAT_ARGB32, raster.width, raster.height));
  const Owned<cairo_t, cairo_destroy> pen(cairo_create(surface.get()));
  // The SVG is still laid out on the full page, so trimming shifts the picture but does not scale
  // it.
  cairo_translate(pen.get(), -raster.left, -raster.top);
  rsvg_handle_render_document(svg.get(), pen.get(), &page, &error);
  ThrowIfSet(error);
  raster.png = EncodePng(surface.get());
  return raster;
}

// A cache entry is one line with the area, then the PNG.
Raster ReadEntry(const fs::path& path) {
  const std::string entry = ReadWhole(path);
  // Only the first newline counts; PNG data holds newlines of its own.
  const size_t lineEnd = entry.find('\n');
  Raster raster{.png = entry.substr(lineEnd + 1)};
  std::istringstream(entry.substr(0, lineEnd)) >> raster.left >> raster.top >> raster.width >> raster.height;
  return raster;
}

}  // namespace

std::string EncodePng(cairo_surface_t* surface) {
  std::string png;
  const auto append = [](void* into, const unsigned char* bytes, unsigned size) {
    static_cast<std::string*>(into)->append(reinterpret_cast<const char*>(bytes), size);
    return CAIRO_STATUS_SUCCESS;
  };
  if (cairo_surface_write_to_png_stream(surface, append, &png) != CAIRO_STATUS_SUCCESS) {
    throw std::runtime_error("cannot encode the picture");
  }
  return png;
}

Raster Rasterise(const Document& document, bool trim) {
  // The SVG text carries the picture's size, so the digest covers it, while trimming needs an
  // entry of its own. Changes to Draw or InkedArea do not alter the key: entries already stored
  // stay in use.
  const fs::path entry = CacheFolder() / (Sha1Hex(document.svg) + (trim ? "-trimmed" : ""));
  if (fs::exists(entry)) return ReadEntry(entry);
  Raster raster = Draw(document, trim);
  try {
    WriteWhole(entry, fmt::format("{} {} {} {}\n{}", raster.left, raster.top, raster.width, raster.height, raster.png));
  } catch (const std::exception&) {
    // A cache that cannot be written only costs time.
  }
  return raster;
}

}  // namespace Lumo::Art
