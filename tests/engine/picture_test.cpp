#include <SDL_render.h>
#include <gtest/gtest.h>

#include "base/error.h"
#include "engine/render/bitmap_filters.h"
#include "engine/render/device.h"
#include "engine/render/glyph_atlas.h"
#include "engine/render/raster_cache.h"
#include "engine/render/renderer.h"
#include "tests/support/frames.h"
#include "tests/support/local_data.h"
#include "tests/support/software_window.h"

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

// An opaque picture is kept in three bytes a pixel, and decodes to its pixels in our order, opaque.
TEST(Bitmap, AnOpaquePictureDecodesToItsOwnPixels) {
  const LocalData data;
  Bitmap opaque{5, 3, Bytes(size_t{4} * 5 * 3)};
  for (size_t at = 0; at < opaque.pixels.size(); ++at) opaque.pixels[at] = at % 4 == 3 ? 255 : at * 37 + 11;
  opaque.SavePng(Folders::Root() / "opaque.png", false);
  EXPECT_EQ(Bitmap::Decode(AsBytes(ReadFile(Folders::Root() / "opaque.png").value())).pixels, opaque.pixels);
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

TEST(Texture, FromSvgTakesItsSizeFromTheRootElement) {
  const std::pair<const char*, Vec2> cases[] = {
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6"/>)", {8, 6}},
      {R"(<?xml version="1.0"?><svg stroke-width="3" width="12.25px" height="4px"></svg>)", {12, 4}},
      // Other units are the library's to convert.
      {R"(<svg xmlns="http://www.w3.org/2000/svg" width="6pt" height="3pt"/>)", {8, 4}},
  };
  for (const auto& [svg, size] : cases) EXPECT_EQ(Texture::FromSvg(svg)->Size(), size) << svg;
  EXPECT_THROW(Texture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="100%" height="5"/>)"), FormatError);
}

// Draws the texture over the whole of a small target and reads it back. Below 1 texel scale, a smaller form of it.
Bitmap DrawnAlone(Texture& texture, int size = 4, float texelScale = 1) {
  const Shared<Texture> target = Texture::Target(size, size);
  Device& device = Device::Get();
  device.Begin(target.Get(), Color::Clear());
  const Color white = Color::White();
  const auto side = static_cast<float>(size);
  device.Draw({&texture, texelScale}, {Device::Vertex{{0, 0}, {0, 1}, white},
                                       {{0, side}, {0, 0}, white},
                                       {{side, side}, {1, 0}, white},
                                       {{side, 0}, {1, 1}, white}});
  return device.ReadPixels();
}

// Opaque, in one shade of grey.
Bitmap Plain(int width, int height, uint8_t shade) {
  Bitmap bitmap{width, height, Bytes(size_t{4} * width * height, shade)};
  for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
  return bitmap;
}

uint8_t RedAt(const Bitmap& bitmap, int x, int y) { return bitmap.pixels.at(size_t{4} * (y * bitmap.width + x)); }

TEST(Device, KeepsItsPicturesWithinTheBudgetAndDrawsOneThatLeftItTheSameWhenItComesBack) {
  const LocalData data;
  Device& device = Device::Get();
  const size_t budget = device.Store().Budget();
  // A megabyte each. The last is decoded from a file, and its pixels stay only on the device.
  std::vector<Shared<Texture>> textures;
  for (int i = 0; i < 3; ++i) textures.push_back(Texture::FromBitmap({512, 512, Bytes(size_t{1} << 20, 40 * i)}));
  textures.push_back(Texture::Decoding(PngOf(512, 512, Folders::Root())));
  // With no budget, what earlier frames drew leaves at once.
  RunFrames(1);
  device.Store().SetBudget(0);
  const Bitmap first = DrawnAlone(*textures[3]);
  device.Store().SetBudget(size_t{3} << 20);
  RunFrames(1);

  // The fourth megabyte is over the budget: those drawn longest ago leave until three quarters of it are left, the
  // decoded picture among them, and it comes back from its file.
  for (const Shared<Texture>& texture : textures) {
    DrawnAlone(*texture);
    RunFrames(1);
  }
  EXPECT_EQ(device.TextureBytes(), size_t{3} << 20);
  EXPECT_EQ(DrawnAlone(*textures[3]).pixels, first.pixels);
  DrawnAlone(*textures[0]);
  EXPECT_EQ(device.TextureBytes(), size_t{2} << 20);
  device.Store().SetBudget(budget);
}

TEST(Device, DrawsAPictureDecodedWithItsFileTheSameOnceItsPixelsWentWithTheBudget) {
  const LocalData data;
  Device& device = Device::Get();
  const size_t budget = device.Store().Budget();
  const std::string png = PngOf(64, 64, Folders::Root());
  const Shared<Texture> plain = Texture::FromDecodedFile(Bitmap::Decode(AsBytes(png)));
  const Shared<Texture> withFile = Texture::FromDecodedFile(Bitmap::Decode(AsBytes(png)), png);
  device.Store().SetBudget(0);
  const Bitmap first = DrawnAlone(*plain);
  const Bitmap smaller = DrawnAlone(*plain, 4, 0.4f);
  // The pixels go with the first form made, and the second, in the same frame, is decoded from the file.
  for (int round = 0; round < 2; ++round) {
    RunFrames(1);
    EXPECT_EQ(DrawnAlone(*withFile).pixels, first.pixels) << round;
    EXPECT_EQ(DrawnAlone(*withFile, 4, 0.4f).pixels, smaller.pixels) << round;
  }
  device.Store().SetBudget(budget);
}

TEST(Texture, FromAFileDrawsAsOneDecodedAtOnceAndOneWhoseBodyIsDamagedStaysEmpty) {
  const LocalData data;
  const std::string png = PngOf(4, 4, Folders::Root());
  const Shared<Texture> later = Device::FromFile(png);
  EXPECT_EQ(later->Size(), Vec2(4, 4));
  EXPECT_EQ(DrawnAlone(*later).pixels, DrawnAlone(*Texture::FromDecodedFile(Bitmap::Decode(AsBytes(png)))).pixels);

  std::string damaged = png;
  damaged.resize(40);
  EngineLog::Take();
  const Shared<Texture> cut = Device::FromFile(damaged);
  EXPECT_EQ(cut->Size(), Vec2(4, 4));
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(DrawnAlone(*cut).pixels, Bytes(size_t{4} * 4 * 4, 0)) << round;
  }
  EXPECT_EQ(EngineLog::Take().size(), 1u) << "warned once";
  EXPECT_THROW(Device::FromFile("GIF89a"), FormatError);
}

// An invisible pixel takes the colour of its visible neighbour below, else above, else right, else left; visible ones
// keep theirs. Three by three, and the same in the middle of a larger picture, away from its edges.
TEST(BleedColors, AnInvisiblePixelTakesItsNeighboursColourBelowFirstThenAboveRightAndLeft) {
  using Rgb = std::array<uint8_t, 3>;
  const Rgb red = {255, 0, 0}, green = {0, 255, 0}, blue = {0, 0, 255}, white = {255, 255, 255}, none = {9, 9, 9};
  // Top row first; none marks the invisible pixels.
  const std::array<Rgb, 9> given = {none, red, none, green, none, blue, none, white, none};
  const std::array<Rgb, 9> bled = {green, red, blue, green, white, blue, green, white, blue};
  for (const int size : {3, 9}) {
    Bitmap bitmap{size, size, Bytes(size_t{4} * size * size, 0)};
    const int offset = (size - 3) / 2;
    const auto at = [&](int i) { return size_t{4} * ((static_cast<size_t>(offset + i / 3) * size) + offset + i % 3); };
    for (int i = 0; i < 9; ++i) {
      std::copy(given[i].begin(), given[i].end(), bitmap.pixels.begin() + at(i));
      bitmap.pixels[at(i) + 3] = given[i] == none ? 0 : 255;
    }
    BleedColors(bitmap);
    for (int i = 0; i < 9; ++i) {
      EXPECT_EQ((Rgb{bitmap.pixels[at(i)], bitmap.pixels[at(i) + 1], bitmap.pixels[at(i) + 2]}), bled[i])
          << size << " " << i;
      EXPECT_EQ(bitmap.pixels[at(i) + 3], given[i] == none ? 0 : 255);
    }
  }
}

// Red and blue change places on their way to the device, and back when read.
TEST(Device, DrawsAPictureInItsOwnColoursWithAndWithoutAWindow) {
  Bitmap picture{2, 2, {}};
  for (int i = 0; i < 4; ++i) picture.pixels.insert(picture.pixels.end(), {200, 100, 30, 255});
  const Bitmap alone = DrawnAlone(*Texture::FromBitmap(picture), 2);
  EXPECT_EQ(alone.pixels, picture.pixels);
  const SoftwareWindow window;
  EXPECT_EQ(DrawnAlone(*Texture::FromBitmap(picture), 2).pixels, picture.pixels);
}

// A page that keeps only the alpha of white pixels draws as the same pixels kept whole, in every form.
TEST(Device, DrawsAWhitePageAsThePicturesItWasPatchedWith) {
  Bitmap piece{4, 4, Bytes(size_t{4} * 4 * 4, 255)};
  for (size_t at = 3; at < piece.pixels.size(); at += 4) piece.pixels[at] = static_cast<uint8_t>(at / 4 % 3 * 120);
  const Shared<Texture> page = Texture::White(4, 4);
  Device::Get().Patch(*page, 0, 0, piece);
  const Shared<Texture> whole = Texture::FromBitmap(piece);
  for (const Tone tone : {Tone::Normal, Tone::Sepia}) {
    for (const float scale : {1.f, 0.25f}) {
      const Device::Brush white{page.Get(), scale, tone}, kept{whole.Get(), scale, tone};
      const auto drawn = [](const Device::Brush& brush) {
        const Shared<Texture> target = Texture::Target(4, 4);
        Device::Get().Begin(target.Get(), Color::Clear());
        const Color color = Color::White();
        Device::Get().Draw(brush, {Device::Vertex{{0, 0}, {0, 1}, color},
                                   {{0, 4}, {0, 0}, color},
                                   {{4, 4}, {1, 0}, color},
                                   {{4, 0}, {1, 1}, color}});
        return Device::Get().ReadPixels().pixels;
      };
      EXPECT_EQ(drawn(white), drawn(kept)) << static_cast<int>(tone) << " " << scale;
    }
  }
}

// A page of glyphs is sent as far down as its glyphs reach, and a glyph further down, or reaching further, sends the
// rows down to it: drawn from a spare texture that still holds another picture, the page shows only its own pixels.
TEST(Device, APageOfGlyphsSentInPartShowsOnlyItsOwnPixelsOnceItFills) {
  const SoftwareWindow window;
  Device& device = Device::Get();
  DrawnAlone(*Texture::FromBitmap(Plain(16, 16, 90)), 16);
  ASSERT_EQ(device.Store().SpareBytes(), PixelBytes(16, 16));
  Bitmap glyph{4, 4, Bytes(size_t{4} * 4 * 4, 255)};
  for (size_t alpha = 3; alpha < glyph.pixels.size(); alpha += 4) glyph.pixels[alpha] = (alpha * 29) % 256;
  const Shared<Texture> page = Texture::White(16, 16);
  device.Patch(*page, 0, 0, glyph);
  DrawnAlone(*page, 16);
  EXPECT_EQ(device.Store().SpareBytes(), 0u) << "the page took the spare";
  device.Patch(*page, 8, 4, glyph);
  device.Patch(*page, 8, 10, glyph);

  Bitmap whole{16, 16, Bytes(size_t{4} * 16 * 16, 255)};
  for (size_t alpha = 3; alpha < whole.pixels.size(); alpha += 4) whole.pixels[alpha] = 0;
  const Shared<Texture> expected = Texture::FromBitmap(whole);
  for (const auto [x, y] : {std::pair{0, 0}, {8, 4}, {8, 10}}) device.Patch(*expected, x, y, glyph);
  EXPECT_EQ(DrawnAlone(*page, 16).pixels, DrawnAlone(*expected, 16).pixels);
}

// A letter's picture ends in clear rows below its ink, which its quad draws: on a page first sent after it was
// patched, from a spare texture that still holds another picture, they show clear, not a strip of that picture.
TEST(Device, APageOfGlyphsSentAfterItsPatchesShowsTheClearRowsBelowALettersInk) {
  const SoftwareWindow window;
  Device& device = Device::Get();
  DrawnAlone(*Texture::FromBitmap(Plain(16, 16, 90)), 16);
  ASSERT_EQ(device.Store().SpareBytes(), PixelBytes(16, 16));
  Bitmap letter{4, 12, Bytes(size_t{4} * 4 * 12, 255)};
  for (size_t alpha = 3; alpha < letter.pixels.size(); alpha += 4) letter.pixels[alpha] = alpha < 4 * 4 * 3 ? 255 : 0;
  const Shared<Texture> page = Texture::White(16, 16);
  device.Patch(*page, 0, 0, letter);

  Bitmap whole{16, 16, Bytes(size_t{4} * 16 * 16, 255)};
  for (size_t alpha = 3; alpha < whole.pixels.size(); alpha += 4) whole.pixels[alpha] = 0;
  const Shared<Texture> expected = Texture::FromBitmap(whole);
  device.Patch(*expected, 0, 0, letter);
  const Bitmap shown = DrawnAlone(*page, 16);
  EXPECT_EQ(device.Store().SpareBytes(), 0u) << "the page took the spare";
  // The rows below the letter hold nothing that a sprite draws.
  const size_t letterBytes = PixelBytes(16, letter.height);
  const Bytes drawn = DrawnAlone(*expected, 16).pixels;
  EXPECT_EQ(Bytes(shown.pixels.begin(), shown.pixels.begin() + letterBytes),
            Bytes(drawn.begin(), drawn.begin() + letterBytes));
}

// In a window a texture let go of serves the next one of its size: a picture sent into it shows only itself, and a
// target drawn before it was ever begun shows nothing, as a new one would.
TEST(Device, InAWindowATextureLetGoOfServesTheNextOfItsSizeAsANewOne) {
  const SoftwareWindow window;
  const Bitmap clear{8, 8, Bytes(size_t{4} * 8 * 8, 0)};
  EXPECT_EQ(DrawnAlone(*Texture::FromBitmap(Plain(8, 8, 90)), 8).pixels, Plain(8, 8, 90).pixels);
  EXPECT_EQ(DrawnAlone(*Texture::FromBitmap(Plain(8, 8, 200)), 8).pixels, Plain(8, 8, 200).pixels);
  // The target that showed the grey is kept, and one only drawn leaves it.
  const Shared<Texture> unbegun = Texture::Target(8, 8);
  EXPECT_EQ(DrawnAlone(*unbegun).pixels, Bytes(size_t{4} * 4 * 4, 0));
  EXPECT_EQ(DrawnAlone(*Texture::FromBitmap(clear), 8).pixels, clear.pixels);
}

// Two megabytes are two frames' share of uploads: the picture goes over frames, and no frame draws it before its
// last row is there. A capture draws one still on its way whole.
TEST(Device, InAWindowALargePictureArrivesOverFramesAndIsOnlyDrawnWhole) {
  const SoftwareWindow window;
  const Bitmap clear{4, 4, Bytes(size_t{4} * 4 * 4, 0)};
  const Shared<Texture> large = Texture::FromDecodedFile(Plain(1024, 512, 90));
  int frames = 0;
  for (; frames < 10 && DrawnAlone(*large).pixels == clear.pixels; ++frames) RunFrames(1);
  EXPECT_EQ(frames, 3) << "a frame for the worker, one for the texture, and one with half of it on the device";
  EXPECT_EQ(DrawnAlone(*large).pixels, Plain(4, 4, 90).pixels);

  const Shared<Texture> captured = Texture::FromDecodedFile(Plain(1024, 512, 160));
  DrawnAlone(*captured);
  RunFrames(1);
  EXPECT_EQ(DrawnAlone(*captured).pixels, clear.pixels) << "the texture made, and none of it on the device";
  Device::Get().SetCapturing(true);
  EXPECT_EQ(DrawnAlone(*captured).pixels, Plain(4, 4, 160).pixels);
  Device::Get().SetCapturing(false);
}

// A form at a new size is made on a worker. Until it comes, the window draws the nearest form that it has, so that a
// picture shown before never leaves a frame; one that has none yet is left out, and the device says so.
TEST(Device, InAWindowAPictureWantedAtANewSizeShowsItsNearestFormUntilItsOwnComes) {
  const SoftwareWindow window;
  const Bitmap clear{4, 4, Bytes(size_t{4} * 4 * 4, 0)};
  const Shared<Texture> picture = Texture::FromDecodedFile(Plain(64, 64, 90));
  EXPECT_EQ(DrawnAlone(*picture).pixels, clear.pixels);
  EXPECT_TRUE(Device::Get().WasLeftOut(*picture));
  for (int frames = 0; frames < 10 && DrawnAlone(*picture).pixels == clear.pixels; ++frames) RunFrames(1);
  ASSERT_EQ(DrawnAlone(*picture).pixels, Plain(4, 4, 90).pixels);

  RunFrames(1);
  EXPECT_EQ(DrawnAlone(*picture, 4, 0.25f).pixels, Plain(4, 4, 90).pixels) << "a quarter's form is not made yet";
  EXPECT_FALSE(Device::Get().WasLeftOut(*picture));
}

// A picture from a file decoded ahead of its first drawing, in a window: pending until its pixels come, then drawn as
// it would have been. One whose body is damaged is then empty, and no longer on its way. Without a window nothing is
// decoded ahead.
TEST(Device, InAWindowAPictureDecodedAheadDrawsAsItsFileAndADamagedOneStaysEmpty) {
  const LocalData data;
  const Bitmap clear{4, 4, Bytes(size_t{4} * 4 * 4, 0)};
  Plain(8, 8, 90).SavePng(Folders::Root() / "plain.png");
  const std::string file = ReadFile(Folders::Root() / "plain.png").value();
  std::string damaged = file;
  damaged.resize(40);
  const Shared<Texture> headless = Device::FromFile(file);
  Device::Get().DecodeAhead(headless);
  EXPECT_FALSE(headless->IsPending());

  const SoftwareWindow window;
  const Shared<Texture> picture = Device::FromFile(file);
  const Shared<Texture> cut = Device::FromFile(damaged);
  Device::Get().DecodeAhead(picture);
  Device::Get().DecodeAhead(cut);
  EXPECT_TRUE(picture->IsPending() && cut->IsPending());
  RunFrames(1);
  EXPECT_FALSE(picture->IsPending() || cut->IsPending());
  EXPECT_TRUE(RunUntil([&] { return DrawnAlone(*picture).pixels != clear.pixels; }, 1));
  EXPECT_EQ(DrawnAlone(*picture).pixels, Plain(4, 4, 90).pixels);
  EXPECT_EQ(DrawnAlone(*cut).pixels, clear.pixels);
  EXPECT_FALSE(Device::Get().LeftOutComing()) << "the damaged picture is on no way";
  EngineLog::Take();
}

// Two megabytes are two frames' share of uploads, and under a cover a part of one: the picture goes whole in the frame
// after its worker's.
TEST(Device, InAWindowUnderACoverAFrameUploadsSeveralSharesAtOnce) {
  const SoftwareWindow window;
  const Bitmap clear{4, 4, Bytes(size_t{4} * 4 * 4, 0)};
  const Shared<Texture> large = Texture::FromDecodedFile(Plain(1024, 512, 90));
  const Device::Covered covered(Device::Get());
  int frames = 0;
  for (; frames < 10 && DrawnAlone(*large).pixels == clear.pixels; ++frames) RunFrames(1);
  EXPECT_EQ(frames, 1) << "the worker's, after which the texture goes whole in one frame";
}

// Draws the pictures side by side as one figure, each over a square of the target, in the colour given with it.
Bitmap DrawnAsOneFigure(const std::vector<std::pair<Texture*, Color>>& pictures) {
  const Shared<Texture> target = Texture::Target(4 * static_cast<int>(pictures.size()), 4);
  Device& device = Device::Get();
  device.Begin(target.Get(), Color::Clear());
  {
    const Device::Whole figure(device);
    for (float left = 0; const auto& [texture, color] : pictures) {
      device.Draw({texture}, {Device::Vertex{{left, 0}, {0, 1}, color},
                              {{left, 4}, {0, 0}, color},
                              {{left + 4, 4}, {1, 0}, color},
                              {{left + 4, 0}, {1, 1}, color}});
      left += 4;
    }
  }
  return device.ReadPixels();
}

// A figure's pictures come to the window in different frames when they are large. While one that shows is still on
// its way, the figure draws none of them and each counts as left out; once it is there, all of them are drawn. One
// drawn clear, only to ready it, and one whose file is damaged hold nothing back.
TEST(Device, InAWindowAFigureShowsWholeOrNotAtAll) {
  const LocalData data;
  const SoftwareWindow window;
  Device& device = Device::Get();
  const Shared<Texture> small = Texture::FromDecodedFile(Plain(4, 4, 90));
  for (int frames = 0; frames < 5 && DrawnAlone(*small).pixels != Plain(4, 4, 90).pixels; ++frames) RunFrames(1);
  ASSERT_EQ(DrawnAlone(*small).pixels, Plain(4, 4, 90).pixels);

  std::string damaged = PngOf(4, 4, Folders::Root());
  damaged.resize(40);
  const Shared<Texture> cut = Device::FromFile(damaged);
  const Shared<Texture> large = Texture::FromDecodedFile(Plain(1024, 512, 160));
  const Shared<Texture> readied = Texture::FromDecodedFile(Plain(1024, 1024, 30));
  const Color white = Color::White();
  const std::vector<std::pair<Texture*, Color>> figure = {
      {small.Get(), white}, {large.Get(), white}, {readied.Get(), Color::Clear()}, {cut.Get(), white}};
  EngineLog::Take();
  int frames = 0;
  for (; frames < 10 && DrawnAsOneFigure(figure).pixels == Bytes(size_t{4} * 16 * 4, 0); ++frames) {
    EXPECT_TRUE(device.WasLeftOut(*small)) << frames;
    EXPECT_TRUE(device.WasLeftOut(*large)) << frames;
    RunFrames(1);
  }
  EXPECT_EQ(frames, 3) << "the large picture's frames: one for the worker, one for the texture, one with half of it";
  const Bitmap drawn = DrawnAsOneFigure(figure);
  EXPECT_EQ(RedAt(drawn, 1, 1), 90);
  EXPECT_EQ(RedAt(drawn, 6, 1), 160);
  EXPECT_EQ(RedAt(drawn, 9, 1), 0) << "drawn clear";
  EXPECT_FALSE(device.WasLeftOut(*small));
  EXPECT_FALSE(device.WasLeftOut(*large));
  EngineLog::Take();
}

// A shrinking picture keeps the form it has while that is at most an octave larger, rather than have a smaller one
// drawn and uploaded.
TEST(Device, InAWindowAFormUpToAnOctaveLargerServesASmallerPicture) {
  const SoftwareWindow window;
  Device& device = Device::Get();
  const Shared<Texture> picture = Texture::FromDecodedFile(Plain(64, 64, 90));
  for (int frames = 0; frames < 5 && DrawnAlone(*picture).pixels != Plain(4, 4, 90).pixels; ++frames) RunFrames(1);
  const size_t bytes = device.TextureBytes();
  ASSERT_EQ(bytes, size_t{4} * 64 * 64);
  for (int frames = 0; frames < 3; ++frames) {
    EXPECT_EQ(DrawnAlone(*picture, 4, 0.5f).pixels, Plain(4, 4, 90).pixels);
    RunFrames(1);
  }
  EXPECT_EQ(device.TextureBytes(), bytes) << "half the size is an octave: the whole form serves";
  for (int frames = 0; frames < 3; ++frames) {
    DrawnAlone(*picture, 4, 0.25f);
    RunFrames(1);
  }
  EXPECT_EQ(device.TextureBytes(), bytes + (size_t{4} * 16 * 16)) << "a quarter is made";
}

// A drawing readied for its capture takes the very forms that the capture will: neither the nearest form the window
// has, nor one up to an octave larger. What is missing is left out, made on the workers and counted in no window
// frame's record, until the readying finds all of it there; the capture then makes no form of its own.
TEST(Device, InAWindowADrawingReadiedForItsCaptureHasTheWorkersMakeTheFormsThatTheCaptureTakes) {
  const SoftwareWindow window;
  Device& device = Device::Get();
  const Shared<Texture> picture = Texture::FromDecodedFile(Plain(64, 64, 90));
  for (int frames = 0; frames < 5 && DrawnAlone(*picture).pixels != Plain(4, 4, 90).pixels; ++frames) RunFrames(1);
  ASSERT_EQ(DrawnAlone(*picture).pixels, Plain(4, 4, 90).pixels);
  const auto readied = [&] {
    const Device::Readying readying(device);
    DrawnAlone(*picture, 4, 0.5f);
    return readying.IsReady();
  };
  EXPECT_FALSE(readied()) << "the form of half the size is not on the device yet";
  EXPECT_FALSE(device.WasLeftOut(*picture));
  int frames = 0;
  for (; frames < 10 && !readied(); ++frames) RunFrames(1);
  EXPECT_LT(frames, 10);
  const size_t bytes = device.TextureBytes();
  device.SetCapturing(true);
  EXPECT_EQ(DrawnAlone(*picture, 4, 0.5f).pixels, Plain(4, 4, 90).pixels);
  device.SetCapturing(false);
  EXPECT_EQ(device.TextureBytes(), bytes) << "the capture found its form made";
}

// Magnified past the screen, a picture from SVG is drawn no larger than the screen: a glow of 256 texels filling it 16
// times over is drawn at 1024, not 2048.
TEST(Device, DrawsAPictureFromSvgNoLargerThanTheScreenBeyondItsOwnSize) {
  constexpr const char* kGlow = R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256">)"
                                R"(<circle cx="128" cy="128" r="128" fill="#fff"/></svg>)";
  const LocalData data;
  Device& device = Device::Get();
  const Shared<Texture> glow = Texture::FromSvg(kGlow);
  const size_t before = device.TextureBytes();
  DrawnAlone(*glow, 4, 16);
  EXPECT_EQ(device.TextureBytes() - before, size_t{4} * 1024 * 1024);
  const Shared<Texture> small = Texture::FromSvg(kSquare);
  DrawnAlone(*small, 4, 4);
  EXPECT_EQ(device.TextureBytes() - before, (size_t{4} * 1024 * 1024) + (4 * 32 * 24)) << "within the screen, as asked";
}

// A page of glyphs fills piece by piece: what is on the device takes each piece, and a smaller form of the texture
// is made again from the new pixels. (The software renderer may move a copy by a texel, so the pixels looked at stand
// clear of the edges.)
TEST(Device, APatchReachesTheFormsOfATextureOnTheDevice) {
  Device& device = Device::Get();
  const Shared<Texture> texture = Texture::FromBitmap(Plain(8, 8, 40));
  DrawnAlone(*texture, 8);
  DrawnAlone(*texture, 2, 0.25f);
  const size_t bytes = device.TextureBytes();
  device.Patch(*texture, 4, 2, Plain(4, 6, 200));
  const Bitmap whole = DrawnAlone(*texture, 8);
  EXPECT_EQ(RedAt(whole, 1, 0), 40);
  EXPECT_EQ(RedAt(whole, 6, 5), 200);
  // The smaller form left with the patch, and is made again from the patched pixels.
  EXPECT_LT(device.TextureBytes(), bytes);
  device.Patch(*texture, 0, 0, Plain(8, 8, 120));
  const Bitmap small = DrawnAlone(*texture, 2, 0.25f);
  EXPECT_EQ(RedAt(small, 0, 0), 120);
  EXPECT_EQ(RedAt(small, 1, 1), 120);
  EXPECT_EQ(device.TextureBytes(), bytes);
  EXPECT_THROW(device.Patch(*texture, 6, 0, Plain(4, 4, 0)), std::out_of_range);
  EXPECT_THROW(device.Patch(*Texture::FromSvg(kSquare), 0, 0, Plain(1, 1, 0)), std::out_of_range);
}

TEST(GlyphAtlas, PacksPicturesApartAndEmptiesThePageDrawnFromLongestAgoWhenAllAreFull) {
  // Four pictures of six texels to a page of sixteen: each takes eight, with the clear space beside it.
  GlyphAtlas atlas(16, 2);
  std::optional<int> emptied;
  std::vector<GlyphAtlas::Placed> placed;
  for (int i = 0; i < 8; ++i) {
    placed.push_back(atlas.Add(Plain(6, 6, static_cast<uint8_t>(10 * (i + 1))), emptied).value());
    EXPECT_FALSE(emptied);
  }
  EXPECT_EQ(atlas.PageCount(), 2);
  for (size_t i = 0; i < placed.size(); ++i) {
    EXPECT_EQ(placed[i].page, i < 4 ? 0 : 1);
    EXPECT_EQ(placed[i].sprite->texture, placed[i < 4 ? 0 : 4].sprite->texture);
    const Rect region = placed[i].sprite->region;
    EXPECT_EQ(region.Size(), Vec2(6, 6));
    const Bitmap page = DrawnAlone(*placed[i].sprite->texture, 16);
    EXPECT_EQ(RedAt(page, ToInt(region.Center().x), ToInt(region.Center().y)), 10 * (i + 1));
    EXPECT_EQ(RedAt(page, ToInt(region.Max().x) + 1, ToInt(region.Center().y)), 0) << "the clear space beside it";
  }
  atlas.Touch(0);
  const GlyphAtlas::Placed next = atlas.Add(Plain(6, 6, 90), emptied).value();
  EXPECT_EQ(emptied, 1);
  EXPECT_EQ(next.page, 1);
  EXPECT_NE(next.sprite->texture, placed[4].sprite->texture);
  EXPECT_FALSE(atlas.Add(Plain(17, 2, 0), emptied));
}

// White pictures, as glyphs are, go on a page of their own that keeps only their alpha, and it draws as the same
// page kept whole would, at its size and smaller, after a patch and after the device starts again.
TEST(GlyphAtlas, DrawsAPageOfWhitePicturesAsTheWholePixelsWould) {
  Device& device = Device::Get();
  Bitmap white{6, 6, Bytes(size_t{4} * 6 * 6, 255)};
  for (size_t alpha = 3; alpha < white.pixels.size(); alpha += 4) white.pixels[alpha] = (alpha * 29) % 256;
  GlyphAtlas atlas(16, 3);
  std::optional<int> emptied;
  const GlyphAtlas::Placed grey = atlas.Add(Plain(6, 6, 90), emptied).value();
  const GlyphAtlas::Placed first = atlas.Add(white, emptied).value();
  EXPECT_NE(first.page, grey.page);
  Texture& page = *first.sprite->texture;
  DrawnAlone(page, 16);
  const GlyphAtlas::Placed second = atlas.Add(white, emptied).value();
  EXPECT_EQ(second.page, first.page);

  Bitmap whole{16, 16, Bytes(size_t{4} * 16 * 16, 255)};
  for (size_t alpha = 3; alpha < whole.pixels.size(); alpha += 4) whole.pixels[alpha] = 0;
  const Shared<Texture> expected = Texture::FromBitmap(whole);
  for (const GlyphAtlas::Placed& placed : {first, second}) {
    device.Patch(*expected, ToInt(placed.sprite->region.x), ToInt(placed.sprite->region.y), white);
  }
  const size_t budget = device.Store().Budget();
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(DrawnAlone(page, 16).pixels, DrawnAlone(*expected, 16).pixels) << round;
    EXPECT_EQ(DrawnAlone(page, 4, 0.25f).pixels, DrawnAlone(*expected, 4, 0.25f).pixels) << round;
    // With no budget the next upload trims the cache, and the page stays: its text would need it back at once. Once
    // the device starts again, the page is made again from what it keeps.
    device.Store().SetBudget(0);
    RunFrames(2);
    DrawnAlone(*Texture::FromBitmap(Plain(2, 2, 0)));
    EXPECT_GT(device.TextureBytes(), size_t{4} * 16 * 16) << round;
    device.Store().SetBudget(budget);
    device.Use(nullptr);
  }
}

}  // namespace
}  // namespace Lumo
