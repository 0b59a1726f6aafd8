/*
 * Checks how small pictures are placed on shared square pages and how their cells are used again.
 * Place returns a slot that includes the border around the picture, and reports through its last
 * argument whether it had to open a page. Free gives a cell back, and is true only when that
 * leaves the page empty. Both take the number of the frame, because a cell may not serve twice
 * within one.
 */
#include "engine/render/picture_pages.h"

#include <gtest/gtest.h>

#include <vector>

namespace Lumo {
namespace {

constexpr int kBorder = PicturePages::kBorder;

bool Overlap(const PicturePages::Slot& a, const PicturePages::Slot& b) {
  // Slots on different pages never overlap, and those that share only an edge do not either.
  return a.page == b.page && a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(PicturePages, PlacesPicturesOfManySizesInsideTheirPageAndApartWithTheirBorder) {
  PicturePages pages(64);
  std::vector<PicturePages::Slot> placed;
  bool opened = false;
  for (const auto [width, height] : {std::pair{10, 10}, {20, 10}, {10, 8}, {30, 30}, {56, 4}, {5, 5}, {16, 16}}) {
    const auto slot = pages.Place(width, height, 1, true, opened);
    ASSERT_TRUE(slot) << width << "x" << height;
    EXPECT_EQ(slot->width, width + (2 * kBorder));
    EXPECT_EQ(slot->height, height + (2 * kBorder));
    EXPECT_LE(slot->x + slot->width, 64);
    EXPECT_LE(slot->y + slot->height, 64);
    for (const auto& other : placed) EXPECT_FALSE(Overlap(*slot, other)) << width << "x" << height;
    placed.push_back(*slot);
  }
  EXPECT_EQ(placed[1].y, placed[0].y) << "a picture as tall shares the shelf";
  EXPECT_EQ(placed[2].y, placed[0].y) << "and one a little shorter";
  EXPECT_GT(placed.back().page, 0) << "the first page filled";
}

TEST(PicturePages, RefusesAPictureWithoutPixelsOrLargerThanAPageWithItsBorder) {
  PicturePages pages(64);
  bool opened = false;
  // The limit counts the border on both sides: 61 is too large for a page of 64 although the
  // picture alone would fit, and 60 just fits. The last width is the largest int, to which no
  // border can be added without overflow.
  for (const auto [width, height] : {std::pair{0, 4}, {4, -1}, {61, 4}, {4, 61}, {2147483647, 1}}) {
    EXPECT_FALSE(pages.Place(width, height, 1, true, opened)) << width << "x" << height;
    EXPECT_FALSE(opened);
  }
  EXPECT_TRUE(pages.Place(60, 60, 1, true, opened));
}

// What was queued to be drawn from a cell in a frame is drawn at the frame's end, so the cell serves again only later.
TEST(PicturePages, ACellLetGoOfServesAgainFromTheNextFrameAndAnEmptyPageCloses) {
  PicturePages pages(16);
  bool opened = false;
  std::vector<PicturePages::Slot> cells;
  // With its border each picture takes 8 of the page's 16 texels, so four fill it, and only the
  // first has to open it.
  for (int i = 0; i < 4; ++i) {
    cells.push_back(pages.Place(4, 4, 1, true, opened).value());
    EXPECT_EQ(opened, i == 0);
  }
  EXPECT_FALSE(pages.Free(cells[0], 5));
  EXPECT_FALSE(pages.Place(4, 4, 5, false, opened)) << "the page is full but for the cell let go of in this frame";
  // In the next frame the cell is free, and a slightly narrower picture takes it, in the same
  // corner of the same page.
  cells[0] = pages.Place(3, 4, 6, false, opened).value();
  EXPECT_EQ(cells[0].page, 0);
  EXPECT_EQ(cells[0].x, 0);
  EXPECT_EQ(cells[0].y, 0);
  for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(pages.Free(cells[i], 6), i == 3) << "its last picture";
  EXPECT_FALSE(pages.IsOpen(0));
  // The slot is no longer taken, so letting go of it again changes nothing and does not report a
  // page closed twice.
  EXPECT_FALSE(pages.Free(cells[3], 7)) << "let go of twice";
  // The closed page's number is used again, and the page counts as newly opened.
  EXPECT_EQ(pages.Place(4, 4, 8, true, opened).value().page, 0);
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace Lumo
