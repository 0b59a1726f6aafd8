/*
 * Packs bordered cells onto the shelves of shared pages and counts the pictures on each page.
 * Place tries the open pages in order before it opens another, leaving the fitting to PlaceOn.
 * Free finds a cell again by page and corner, so a slot must come back as Place gave it.
 */
#include "engine/render/picture_pages.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Lumo {

// On a shelf of its height or of one a little taller, in a cell let go of before this frame or after the shelf's last;
// else on a new shelf.
std::optional<PicturePages::Slot> PicturePages::PlaceOn(Page& page, int width, int height, int64_t frame) const {
  for (Shelf& shelf : page.shelves) {
    // A cell 40 high goes on shelves 40 to 50 high, which bounds the height wasted.
    if (shelf.height < height || shelf.height > height + height / 4) continue;
    const auto free = std::ranges::find_if(
        shelf.cells, [&](const Cell& cell) { return !cell.isUsed && cell.width >= width && cell.freedFrame < frame; });
    if (free != shelf.cells.end()) {
      // The cell keeps its full width even under a narrower picture, so a wider one can take it
      // later.
      free->isUsed = true;
      return Slot{.x = free->x, .y = shelf.y, .width = width, .height = height};
    }
    if (shelf.used + width <= pageSize) {
      // Recorded before `used` moves on: from 100, a width of 36 starts cell and slot at 100 and
      // leaves 136.
      shelf.cells.push_back({.x = shelf.used, .width = width, .isUsed = true});
      return Slot{.x = std::exchange(shelf.used, shelf.used + width), .y = shelf.y, .width = width, .height = height};
    }
  }
  if (page.top + height > pageSize || width > pageSize) return std::nullopt;
  page.shelves.push_back({.y = page.top, .height = height, .used = width, .cells = {{.width = width, .isUsed = true}}});
  return Slot{.y = std::exchange(page.top, page.top + height), .width = width, .height = height};
}

int PicturePages::OpenPage() {
  const auto closed = std::ranges::find(pages, false, &Page::isOpen);
  const int page = static_cast<int>(closed - pages.begin());
  if (closed == pages.end()) pages.emplace_back();
  // Reusing a closed page's place in the list keeps the numbers of the other pages, which slots
  // hold, unchanged.
  pages[page] = {.isOpen = true};
  return page;
}

std::optional<PicturePages::Slot> PicturePages::Place(int width, int height, int64_t frame, bool mayOpen,
                                                      bool& opened) {
  opened = false;
  if (width <= 0 || height <= 0 || width > pageSize - (2 * kBorder) || height > pageSize - (2 * kBorder)) {
    return std::nullopt;
  }
  const int cellWidth = width + (2 * kBorder), cellHeight = height + (2 * kBorder);
  for (int page = 0; page < static_cast<int>(pages.size()); ++page) {
    if (!pages[page].isOpen) continue;
    if (std::optional<Slot> slot = PlaceOn(pages[page], cellWidth, cellHeight, frame)) {
      ++pages[page].pictures;
      slot->page = page;
      return slot;
    }
  }
  if (!mayOpen) return std::nullopt;
  const int page = OpenPage();
  opened = true;
  // Cannot fail: the size check above lets through only cells that fit an empty page, so the slot
  // is used unchecked.
  std::optional<Slot> slot = PlaceOn(pages[page], cellWidth, cellHeight, frame);
  ++pages[page].pictures;
  slot->page = page;
  return slot;
}

bool PicturePages::Free(const Slot& slot, int64_t frame) {
  if (!IsOpen(slot.page)) return false;
  Page& page = pages[slot.page];
  const auto shelf = std::ranges::find(page.shelves, slot.y, &Shelf::y);
  if (shelf == page.shelves.end()) return false;
  const auto cell = std::ranges::find(shelf->cells, slot.x, &Cell::x);
  // A cell already let go of is refused, so that freeing twice does not lower the page's count
  // twice.
  if (cell == shelf->cells.end() || !cell->isUsed) return false;
  cell->isUsed = false;
  cell->freedFrame = frame;
  if (--page.pictures > 0) return false;
  page = {};
  return true;
}

}  // namespace Lumo
