/*
 * Packs small bundles into a zip in a temporary folder and loads them back through the real
 * loader. One PNG in the bundle serves two sprites and a text, which shows that sprites cut from
 * one file share a texture while the text still gets the file's bytes. The same table is then
 * loaded with bad regions, which must be refused while loading.
 */
#include <gmock/gmock.h>

#include "kits/media/asset_bundle.h"
#include "tests/support/temporary_folder.h"
#include "tools/content_builder/art/files.h"

namespace Lumo {
namespace {

using testing::HasSubstr;

class AssetBundleTest : public testing::Test {
 protected:
  // Every call writes the same draft file, so its bytes are read back before the next call
  // overwrites it. Equal sizes give equal bytes, which lets a test compare a bundle's file with a
  // freshly made one.
  std::string Png(int width, int height) {
    Bitmap{width, height, Bytes(PixelBytes(width, height), 255)}.SavePng(folder.path / "draft.png");
    return Art::ReadWhole(folder.path / "draft.png");
  }

  // A sheet of 8 by 4 pixels shared by two pictures, with the regions given, and by a text; and a picture of 2 by 2.
  Shared<AssetBundle> Load(const std::string& firstRegion, const std::string& secondRegion = "[4,0,4,4]") {
    const std::string table =
        R"({"name": "sheet", "assets": [{"name": "a", "type": "Sprite", "file": "layers.png", "region": )" +
        firstRegion + R"(}, {"name": "b", "type": "Sprite", "file": "layers.png", "region": )" + secondRegion +
        R"(}, {"name": "c", "type": "Sprite", "file": "c.png"}, {"name": "t", "type": "Text", "file": "layers.png"}]})";
    const auto file = folder.path / "sheet.zip";
    Art::WriteZip(file, {{"bundle.json", table}, {"layers.png", Png(8, 4)}, {"c.png", Png(2, 2)}});
    return AssetBundle::LoadFromFile(file);
  }

  TemporaryFolder folder;
};

TEST_F(AssetBundleTest, PicturesOfOneFileShareItsTextureEachShowingItsRegion) {
  // The second region ends exactly on the sheet's edges, 4 + 4 = 8 across and 1 + 3 = 4 down, and
  // is still allowed.
  const Shared<AssetBundle> bundle = Load("[0,0,4,4]", "[4,1,4,3]");
  const Shared<Sprite> a = bundle->LoadSprite("a"), b = bundle->LoadSprite("b"), c = bundle->LoadSprite("c");
  EXPECT_EQ(a->texture.Get(), b->texture.Get());
  EXPECT_NE(a->texture.Get(), c->texture.Get());
  EXPECT_EQ(a->Region(), (Rect{0, 0, 4, 4}));
  EXPECT_EQ(b->Region(), (Rect{4, 1, 4, 3}));
  // With no region in the table, a sprite covers its whole picture.
  EXPECT_EQ(c->Region(), (Rect{0, 0, 2, 2}));
  EXPECT_EQ(bundle->LoadText("t"), Png(8, 4)) << "a file that pictures share is still whole for a text";
  bundle->Unload(true);
}

TEST_F(AssetBundleTest, RefusesARegionThatIsNotOnItsFile) {
  // The sheet is 8 by 4, so a region from x 5 would end at 9 and one from y 1 at 5. A region
  // without width is refused too.
  const std::pair<std::string, std::string> cases[] = {
      {"[-1,0,4,4]", "lies outside its file"}, {"[5,0,4,4]", "lies outside its file"},
      {"[0,1,4,4]", "lies outside its file"},  {"[0,0,0,4]", "lies outside its file"},
      {"[0,0,4]", "the wrong length"},         {"[0,0,2147483647,4]", "lies outside its file"}};
  for (const auto& [region, message] : cases) {
    EXPECT_THAT([&] { Load(region); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(message))) << region;
  }
}

}  // namespace
}  // namespace Lumo
