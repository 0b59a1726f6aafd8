#include "engine/render/glyph_atlas.h"

#include <algorithm>

#include "engine/render/device.h"

namespace Lumo {
namespace {

// Pictures start on even texels with two clear ones between them, so that a page halved for a smaller form does not
// blend one into the next.
constexpr int kGap = 2;

int Cell(int length) { return (length + 1) / 2 * 2 + kGap; }

// Glyphs are white, so the clear space around them is clear white, and a letter's edge blends towards nothing else.
Bitmap ClearWhite(int size) {
  Bitmap bitmap{size, size, Bytes(PixelBytes(size, size), 255)};
  for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 0;
  return bitmap;
}

bool IsWhite(const Bitmap& picture) {
  for (size_t at = 0; at < picture.pixels.size(); at += 4) {
    if ((picture.pixels[at] & picture.pixels[at + 1] & picture.pixels[at + 2]) != 255) return false;
  }
  return true;
}

}  // namespace

// A page stays on the device: the text of one frame comes from several pages, and a page that had left would come
// back at once, on the main thread, with the others.
GlyphAtlas::Page GlyphAtlas::NewPage(bool isWhite) const {
  Page page{.texture = isWhite ? Texture::White(pageSize, pageSize) : Texture::FromBitmap(ClearWhite(pageSize)),
            .isWhite = isWhite};
  page.texture->StayOnDevice();
  return page;
}

// On a shelf of its height, or of one a little taller; else on a new shelf.
std::optional<std::pair<int, int>> GlyphAtlas::Place(Page& page, int width, int height) const {
  const int cellWidth = Cell(width), cellHeight = Cell(height);
  for (Shelf& shelf : page.shelves) {
    if (shelf.height >= cellHeight && shelf.height <= cellHeight + cellHeight / 4 &&
        shelf.used + cellWidth <= pageSize) {
      return std::pair{std::exchange(shelf.used, shelf.used + cellWidth), shelf.y};
    }
  }
  if (page.top + cellHeight > pageSize || cellWidth > pageSize) return std::nullopt;
  page.shelves.push_back({.y = page.top, .height = cellHeight, .used = cellWidth});
  return std::pair{0, std::exchange(page.top, page.top + cellHeight)};
}

// The page drawn from longest ago, made empty again with a texture of its own, since sprites of the old one may
// still be on their way to the device.
int GlyphAtlas::Emptied(bool isWhite) {
  const auto oldest = std::ranges::min_element(pages, {}, &Page::lastUsed);
  *oldest = NewPage(isWhite);
  return static_cast<int>(oldest - pages.begin());
}

std::optional<GlyphAtlas::Placed> GlyphAtlas::Add(const Bitmap& picture, std::optional<int>& emptied) {
  emptied.reset();
  if (Cell(picture.width) > pageSize || Cell(picture.height) > pageSize) return std::nullopt;
  const bool isWhite = IsWhite(picture);
  std::optional<std::pair<int, int>> at;
  int page = 0;
  for (; page < PageCount(); ++page) {
    if (pages[page].isWhite == isWhite && (at = Place(pages[page], picture.width, picture.height))) break;
  }
  if (!at && PageCount() < mostPages) {
    pages.push_back(NewPage(isWhite));
  } else if (!at) {
    page = *(emptied = Emptied(isWhite));
  }
  if (!at) at = Place(pages[page], picture.width, picture.height);
  Touch(page);
  const Shared<Sprite> sprite = Sprite::Of(pages[page].texture);
  sprite->region = {static_cast<float>(at->first), static_cast<float>(at->second), static_cast<float>(picture.width),
                    static_cast<float>(picture.height)};
  Device::Get().Patch(*pages[page].texture, at->first, at->second, picture);
  return Placed{sprite, page};
}

}  // namespace Lumo
