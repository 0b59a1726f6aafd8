#include <gmock/gmock.h>

#include "tests/support/temporary_folder.h"
#include "tools/content_builder/art/art_builder.h"
#include "tools/content_builder/art/files.h"

namespace Lumo::Art {
namespace {

using testing::HasSubstr;

class ArtBuilderTest : public testing::Test {
 protected:
  void SetUp() override {
    WriteWhole(source.path / "shape.svg",
               R"svg(<part id="dot"><circle r="8" fill="glow(${color},${color:-40})"/></part>)svg");
  }
  std::string Build(const std::string& recipe) {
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
  const auto madeAt = std::filesystem::last_write_time(keptFile);
  const std::string before = ReadWhole(out.path / "served/Common/1.png");
  EXPECT_THAT(first, HasSubstr("Common/1.png\t" + Sha1Hex(before) + "\t" + std::to_string(before.size()) + "\n"));

  Build(kept + "png served 1.png 8x8 shape.dot color=#0000ff");
  EXPECT_EQ(std::filesystem::last_write_time(keptFile), madeAt);
  EXPECT_NE(ReadWhole(out.path / "served/Common/1.png"), before);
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

}  // namespace
}  // namespace Lumo::Art
