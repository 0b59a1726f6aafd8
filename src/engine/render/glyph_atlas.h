// Glyph pictures packed side by side into a few large textures, so that a line of text is drawn as a run of quads
// from one texture, which the device sends as one draw, rather than as one draw for each letter. A page fills by
// shelves, one for each height of glyph. Once every page is full, the one drawn from longest ago is emptied for the
// glyphs that come next, and its owner forgets what it held. White pictures, as glyphs are, go on pages that keep only
// their alpha, a quarter of the memory; any other picture goes on a page of its own kind.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/sprite.h"

namespace Lumo {

class GlyphAtlas {
 public:
  struct Placed {
    Shared<Sprite> sprite;  // Its region is the picture's place on the page.
    int page = 0;
  };

  GlyphAtlas(int pageSize, int mostPages) : pageSize(pageSize), mostPages(std::max(1, mostPages)) {}

  // Null when the picture is larger than a page. `emptied` is the page that had to be emptied to make room, if any.
  std::optional<Placed> Add(const Bitmap& picture, std::optional<int>& emptied);
  // The page has been drawn from now, and so is the last to be emptied.
  void Touch(int page) { pages.at(page).lastUsed = ++uses; }
  int PageCount() const { return static_cast<int>(pages.size()); }

 private:
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;  // of its width
  };
  struct Page {
    Shared<Texture> texture;
    std::vector<Shelf> shelves;
    int top = 0;  // of the shelves' space
    uint64_t lastUsed = 0;
    bool isWhite = false;
  };

  Page NewPage(bool isWhite) const;
  std::optional<std::pair<int, int>> Place(Page& page, int width, int height) const;
  int Emptied(bool isWhite);

  int pageSize;
  int mostPages;
  std::vector<Page> pages;
  uint64_t uses = 0;
};

}  // namespace Lumo
