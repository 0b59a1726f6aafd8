#include <gtest/gtest.h>

#include "base/error.h"
#include "engine/render/raster_cache.h"
#include "engine/render/renderer.h"
#include "tests/support/frames.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSquare =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"><rect width="8" height="6" fill="#f00"/></svg>)";

std::string PngOf(int width, int height, const fs::path& folder) {
  Bitmap{width, height, Bytes(size_t{4} * width * height, 255)}.SavePng(folder / "picture.png");
  return ReadFile(folder / "picture.png").value();
}

TEST(Bitmap, ReadsTheSizeFromTheHeadOfAFile) {
  const LocalData data;
  EXPECT_EQ(Bitmap::SizeOf(AsBytes(PngOf(7, 3, Folders::Root()))), std::pair(7, 3));
  // A JPEG's head, an application segment and then the frame: 0x0102 wide and 0x0304 high.
  const Bytes jpeg = FromHex("ffd8ffe000047f7fffc0001108030401020301");
  EXPECT_EQ(Bitmap::SizeOf(jpeg), std::pair(0x0102, 0x0304));
  for (const char* hex : {"", "89504e47", "ffd8ffe0", "ffd8ffe000ff", "47494638396101000100"}) {
    EXPECT_THROW(Bitmap::SizeOf(FromHex(hex)), FormatError) << hex;
  }
}

TEST(Texture, DecodedOnAWorkerHasItsSizeAtOnceAndItsPixelsInALaterFrame) {
  const LocalData data;
  const Shared<Texture> texture = Texture::Decoding(PngOf(5, 4, Folders::Root()));
  EXPECT_EQ(texture->Size(), Vec2(5, 4));
  EXPECT_TRUE(texture->IsPending());
  RunFrames(1);
  EXPECT_FALSE(texture->IsPending());

  std::string damaged = PngOf(5, 4, Folders::Root());
  damaged.resize(40);
  const Shared<Texture> cut = Texture::Decoding(damaged);
  EXPECT_FALSE(cut->FinishDecoding());
  EXPECT_EQ(cut->Size(), Vec2(5, 4));
  EngineLog::Take();
}

TEST(RasterCache, ASecondDrawingIsReadBackAndADamagedFileIsDrawnAgain) {
  const LocalData data;
  const int64_t before = RasterCache::DrawnCount();
  const Bitmap first = RasterCache::Rasterise(kSquare, 2);
  EXPECT_EQ(first.width, 16);
  EXPECT_EQ(RasterCache::Rasterise(kSquare, 2).pixels, first.pixels);
  EXPECT_EQ(RasterCache::DrawnCount(), before + 1);

  for (const auto& file : fs::directory_iterator(Folders::Cache() / "pictures")) fs::resize_file(file.path(), 20);
  EXPECT_EQ(RasterCache::Rasterise(kSquare, 2).pixels, first.pixels);
  EXPECT_EQ(RasterCache::DrawnCount(), before + 2);
  RasterCache::Rasterise(kSquare, 1);
  EXPECT_EQ(RasterCache::DrawnCount(), before + 3);
}

}  // namespace
}  // namespace Lumo
