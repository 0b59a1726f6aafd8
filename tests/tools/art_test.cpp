/*
 * Runs the art builder end to end on small recipes in a temporary folder and checks the files that
 * come out. The fixture's Build writes a recipe, makes the art and gives back the text of the
 * entry list. Both folders last as long as the fixture, so a second Build within one test is an
 * incremental run over the output and stamps of the first.
 */
#include <gmock/gmock.h>

#include "base/json_value.h"
#include "engine/render/sprite.h"
#include "kits/media/zip_archive.h"
#include "tests/support/temporary_folder.h"
#include "tools/content_builder/art/art_builder.h"
#include "tools/content_builder/art/files.h"

namespace Lumo::Art {
namespace {

using testing::HasSubstr;

class ArtBuilderTest : public testing::Test {
 protected:
  void SetUp() override {
    // The part gives ${color} no value of its own, so a recipe must supply one; the test of
    // mistakes relies on that.
    WriteWhole(source.path / "shape.svg",
               R"svg(<part id="dot"><circle r="8" fill="glow(${color},${color:-40})"/></part>)svg");
  }
  std::string Build(const std::string& recipe) {
    // Replaces the recipe of an earlier call, so whatever the new text no longer names counts as
    // dropped.
    WriteWhole(source.path / "game.recipe", recipe);
    BuildArt(source.path, out.path);
    WriteEntryList(out.path);
    return ReadWhole(out.path / "served/Android/Version.txt");
  }

  TemporaryFolder source;
  TemporaryFolder out;
};

TEST_F(ArtBuilderTest, RemakesOnlyWhatChangedAndSweepsWhatWasDropped) {
  const std::string kept = "picture Asset/Image/Kept.png 8x8 shape.dot color=#ff0000\n";
  const std::string first = Build(kept + "each n in 1..2\n  png served ${n}.png 8x8 shape.dot color=#00ff00");
  const auto keptFile = out.path / "served/Android/Asset/Bundle/asset/image/kept";
  // An unchanged product is never written again, so its time of last writing shows whether the
  // second run skipped it.
  const auto madeAt = std::filesystem::last_write_time(keptFile);
  const std::string before = ReadWhole(out.path / "served/Common/1.png");
  EXPECT_THAT(first, HasSubstr("Common/1.png\t" + Sha1Hex(before) + "\t" + std::to_string(before.size()) + "\n"));

  // Against the first recipe, Kept.png is the same, 1.png turns from green to blue, and 2.png is
  // gone because the loop that made it is.
  Build(kept + "png served 1.png 8x8 shape.dot color=#0000ff");
  EXPECT_EQ(std::filesystem::last_write_time(keptFile), madeAt);
  EXPECT_NE(ReadWhole(out.path / "served/Common/1.png"), before);
  // The picture is asked for by its recipe path, though it lies in the bundle asset/image/kept.
  EXPECT_TRUE(IsBuilt(out.path, "Asset/Image/Kept.png"));
  EXPECT_FALSE(IsBuilt(out.path, "2.png"));
}

TEST_F(ArtBuilderTest, NamesTheLineOfAMistake) {
  const std::pair<std::string, std::string> cases[] = {
      {"png served a.png 8x8 shape.dot", "game.recipe:2: shape.dot: ${color} has no value"},
      {"png served a.png 8x8 shape.square", "game.recipe:2: shape.square: no such part"},
      {"with color=#000000\n  png served a.png big shape.dot", "game.recipe:3: \"big\" is not a size"},
      {"png served a.png 8x8 shape.dot @nobody", "game.recipe:2: \"@nobody\""},
      {"sprite a 8x8 shape.dot", "game.recipe:2: sprite belongs under a bundle"},
      {"bundle served a\nbundle served a", "game.recipe:3: served/Android/Asset/Bundle/a is made twice"}};
  for (const auto& [recipe, message] : cases) {
    EXPECT_THAT([&] { Build("# A comment\n" + recipe); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

// The window draws a battle figure from one texture: its layers share a sheet, each on its own clear ground.
TEST_F(ArtBuilderTest, PutsABundlesLayersOnOneSheetEachApartFromTheOthers) {
  Build(
      "bundle served figure\n"
      "  sprite icon 8x8 shape.dot color=#ff0000\n"
      "  each n in 1..5\n"
      "    layer part${n} 40x40 shape.dot color=#00ff00\n"
      "  layer wide 90x30 shape.dot color=#0000ff\n");
  const ZipContents members = Unzip(ReadWhole(out.path / "served/Android/Asset/Bundle/figure"));
  EXPECT_TRUE(members.contains("icon.png"));
  EXPECT_FALSE(members.contains("part1.png"));
  const Bitmap sheet = Bitmap::Decode(AsBytes(members.at("layers.png")));
  const Json::Value table = Json::Value::Parse(members.at("bundle.json"));

  std::vector<std::array<int, 4>> regions;
  for (const Json::Value& entry : table.At("assets").Elements()) {
    if (entry.At("name").Get<std::string>() == "icon") {
      EXPECT_EQ(entry.At("file").Get<std::string>(), "icon.png");
      continue;
    }
    ASSERT_EQ(entry.At("file").Get<std::string>(), "layers.png");
    const Json::Value area = entry.At("region");
    regions.push_back({area.At(0).Get<int>(), area.At(1).Get<int>(), area.At(2).Get<int>(), area.At(3).Get<int>()});
  }
  // Five parts from the loop and the wide layer; the icon was skipped above because a sprite keeps
  // its own file.
  ASSERT_EQ(regions.size(), 6U);
  constexpr int kGutter = 4;
  for (size_t i = 0; i < regions.size(); ++i) {
    const auto [x, y, width, height] = regions[i];
    EXPECT_TRUE(x % kGutter == 0 && y % kGutter == 0 && x + width <= sheet.width && y + height <= sheet.height);
    for (size_t j = 0; j < i; ++j) {
      const auto [otherX, otherY, otherWidth, otherHeight] = regions[j];
      // Two regions are apart if a full gutter parts them on at least one axis. A 40 wide region
      // at x 0 lets a neighbour in the same rows start at 44 or later.
      const bool isApart = x >= otherX + otherWidth + kGutter || otherX >= x + width + kGutter ||
                           y >= otherY + otherHeight + kGutter || otherY >= y + height + kGutter;
      EXPECT_TRUE(isApart) << "layers " << i << " and " << j;
    }
  }
  // Ink lies only inside the regions, and each has some.
  std::vector<int> inked(regions.size());
  for (int y = 0; y < sheet.height; ++y) {
    for (int x = 0; x < sheet.width; ++x) {
      // Each pixel takes four bytes, and the fourth is its alpha: zero means clear ground.
      if (sheet.pixels[PixelBytes(sheet.width, y) + (4 * x) + 3] == 0) continue;
      const auto in = std::ranges::find_if(regions, [&](const auto& area) {
        return x >= area[0] && x < area[0] + area[2] && y >= area[1] && y < area[1] + area[3];
      });
      // This must stop the test before the count below, since the end iterator would give index 6
      // in a vector of six.
      ASSERT_NE(in, regions.end()) << x << "," << y;
      ++inked[in - regions.begin()];
    }
  }
  EXPECT_THAT(inked, testing::Each(testing::Gt(0)));

  // Layers of more texels than a sheet takes keep files of their own.
  WriteWhole(source.path / "block.svg",
             R"svg(<part id="square" box="0 0 10 10"><rect width="10" height="10"/></part>)svg");
  // The body alone asks for 1100 * 1000 = 1,100,000 texels, more than the 1,048,576 in a
  // mebitexel, so the small arm loses the shared sheet too.
  Build("bundle served standing\n  layer body 1100x1000 block.square\n  layer arm 200x200 block.square\n");
  const ZipContents standing = Unzip(ReadWhole(out.path / "served/Android/Asset/Bundle/standing"));
  EXPECT_TRUE(standing.contains("body.png") && standing.contains("arm.png"));
  EXPECT_FALSE(standing.contains("layers.png"));
}

}  // namespace
}  // namespace Lumo::Art
