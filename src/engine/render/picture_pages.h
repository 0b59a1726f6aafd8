// Where small pictures go on the few large textures that they share in a window, so that a screen's icons, faces and
// frames come from one texture and go to the driver as one draw, rather than one each: the window's driver spends as
// much on a draw as on a hundred quads. This only places them; the texture store owns the textures.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace Lumo {

class PicturePages {
 public:
  // A picture's cell on a page: its own pixels, and a border around them that repeats its edges, so that a picture
  // drawn between texels blends at its edge towards itself, as one alone does, and never towards its neighbour.
  struct Slot {
    int page = 0;
    int x = 0, y = 0;  // of the cell
    int width = 0, height = 0;
  };
  static constexpr int kBorder = 2;

  explicit PicturePages(int pageSize) : pageSize(pageSize) {}

  // A cell for a picture of that size, on a page that has room for it, else on a new one when `mayOpen`. A cell let go
  // of is taken again only in a later frame, since what was queued to be drawn from it in this one is drawn from the
  // page at its end. `opened` tells whether the page is new.
  std::optional<Slot> Place(int width, int height, int64_t frame, bool mayOpen, bool& opened);
  // True when the page is left empty, and so may go.
  bool Free(const Slot& slot, int64_t frame);
  bool IsOpen(int page) const { return page < static_cast<int>(pages.size()) && pages[page].isOpen; }
  void Clear() { pages.clear(); }
  int PageSize() const { return pageSize; }

 private:
  struct Cell {
    int x = 0;
    int width = 0;
    bool isUsed = false;
    int64_t freedFrame = -1;
  };
  struct Shelf {
    int y = 0;
    int height = 0;
    int used = 0;  // of the page's width
    std::vector<Cell> cells;
  };
  struct Page {
    bool isOpen = false;
    int top = 0;  // of the shelves' space
    int pictures = 0;
    std::vector<Shelf> shelves;
  };

  std::optional<Slot> PlaceOn(Page& page, int width, int height, int64_t frame) const;
  int OpenPage();

  int pageSize;
  std::vector<Page> pages;
};

}  // namespace Lumo
