/*
 * Drives the bundle, picture, plain-file and JSON loaders against a local content server, then
 * checks what they deliver and what they log. A test publishes files, makes a request and steps
 * the client until a callback or a flag reports the end. It then compares picture widths, fetch
 * counts or error texts. The loaders are shared instances, so caches and lists filled early in a
 * test still count later in it. Errors gather in the base fixture and must be taken by the test
 * that provokes them, because leftovers fail it at teardown.
 */
#include "core/constants/common_const.h"
#include "resource/loader/asset_bundle_loader.h"
#include "resource/loader/file_loaders.h"
#include "resource/loader/image_loader.h"
#include "resource/loader/image_loader_old.h"
#include "tests/resource/resource_client.h"

namespace Lumo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::UnorderedElementsAre;
using Kind = AssetBundleLoader::BundleDataType;

// A one-field record, enough to show a value surviving the trip through JSON and through a saved
// file.
struct Greeting {
  std::string words;
};
LUMO_RECORD(Greeting, void, words);
LUMO_RECORD_TYPE(Greeting);

class Loaders : public ResourceClient {
 protected:
  // Pictures are told apart by their width.
  std::string Png(int width) {
    // Four bytes per pixel and a single row make the buffer 4 * width bytes long, so width 3 needs
    // 12. The draft file is overwritten by the next call, which is why its bytes are read back at
    // once.
    Bitmap{width, 1, Bytes(4 * width, 255)}.SavePng(folder / "draft.png");
    return Art::ReadWhole(folder / "draft.png");
  }

  // Builds a zip with a table and one picture. The name goes into the table and is independent of
  // the path the bundle is published under, which lets a test serve a bundle whose sprite has
  // another name. It is pasted into the JSON unescaped, so it must hold no quotes or backslashes.
  std::string PictureBundle(const std::string& name, int width) {
    const std::string table = R"({"name": "x", "assets": [{"type": "Sprite", "file": "p", "name": ")" + name + "\"}]}";
    Art::WriteZip(folder / "draft.zip", {{"bundle.json", table}, {"p", Png(width)}});
    return Art::ReadWhole(folder / "draft.zip");
  }

  // 0 when the request fails, -1 when it is never answered.
  float WidthOf(const std::string& path, bool isSceneCache = true) {
    // The callbacks write to a local variable, and the wait below can give up before they come.
    // Guarding them with a Lifetime of this call keeps a late answer from writing to a dead stack
    // frame.
    const Lifetime here;
    float width = -1;
    const auto loader = ImageLoader::Instance();
    loader->SpriteGetAfterLoad(path, here.Guard([&] { width = loader->GetLoadedSprite(path)->Size().x; }),
                               here.Guard([&] { width = 0; }), isSceneCache);
    // Any answer makes width zero or more, so the starting value of -1 survives only when neither
    // callback ran within the limit.
    RunUntil([&] { return width >= 0; }, 3);
    return width;
  }

  // True only if the loader accepts the list and later reports the end of the batch. A refused
  // list returns false without waiting. An empty paths argument adds nothing and so loads whatever
  // is already listed.
  bool LoadBatch(ImageLoaderBase& loader, const std::vector<std::string>& paths) {
    const Lifetime here;
    bool isFinished = false;
    loader.AddImagePath(paths);
    // Set before the load starts, so that a batch which ends immediately is still heard.
    loader.SetLoadincFinishCallBack(here.Guard([&] { isFinished = true; }));
    return loader.LoadImgeFromList() && RunUntil([&] { return isFinished; });
  }
};

TEST_F(Loaders, APictureIsCachedUntilItIsUnloadedAndFollowsItsDigest) {
  // The request path and the bundle path differ in case: Image/A.png is served by image/a, while
  // the sprite inside keeps the name A.
  Publish({{"Asset/Bundle/image/a", PictureBundle("A", 3)}, {"Asset/Bundle/image/b", PictureBundle("B", 4)}});
  const auto loader = ImageLoader::Instance();
  EXPECT_EQ(WidthOf("Image/A.png"), 3);
  EXPECT_EQ(WidthOf("Image/B.png", false), 4);
  // This reference keeps the sprite alive after the cache lets go of it, so a picture still in use
  // keeps its texture, checked below by its width of 4.
  const Shared<Sprite> onScreen = loader->GetLoadedSprite("Image/B.png");
  loader->UnloadNonSceneCachedSprite();
  EXPECT_TRUE(loader->IsCached("Image/A.png"));
  EXPECT_FALSE(loader->IsCached("Image/B.png"));
  EXPECT_EQ(onScreen->texture->Width(), 4);

  Publish({{"Asset/Bundle/image/a", PictureBundle("A", 7)}});
  // With the cached sprite gone, the width of 7 can come only from the newly published bundle and
  // not from the copy of width 3.
  loader->UnloadCachedSprite("Image/A.png");
  EXPECT_EQ(WidthOf("Image/A.png"), 7);
}

TEST_F(Loaders, ClearedPicturesStayOnTheBatchListAndTheNextBatchLoadsThemAgain) {
  Publish({{"Asset/Bundle/a", PictureBundle("a", 2)}, {"Asset/Bundle/b", PictureBundle("b", 3)}});
  const auto loader = ImageLoader::Instance();
  ASSERT_TRUE(LoadBatch(*loader, {"a.png", "b.png"}));
  loader->ClearLoadingState();
  // The predicate picks a.png alone. Its sprite leaves the cache, but its path stays on the batch
  // list, which is what the empty batch below depends on.
  loader->ClearSpecifiedImage([](const std::string& path) { return path == "a.png"; });
  EXPECT_FALSE(loader->IsCached("a.png"));
  EXPECT_TRUE(loader->IsCached("b.png"));
  EXPECT_THAT(loader->LoadingImagePathList(), ElementsAre("a.png", "b.png"));

  Publish({{"Asset/Bundle/a", PictureBundle("a", 5)}});
  // No path is added here. The picture comes back with its new width of 5 because a.png is still
  // listed from the first batch.
  ASSERT_TRUE(LoadBatch(*loader, {}));
  EXPECT_EQ(loader->GetLoadedSprite("a.png")->Size().x, 5);
}

TEST_F(Loaders, ABatchFinishesWhateverHappensToItsPictures) {
  // The first 150 bytes lack the directory that a zip keeps at its end, so the cut bundle cannot
  // be opened. The misnamed one opens, but its table offers a sprite called other.
  Publish({{"Asset/Bundle/good", PictureBundle("good", 3)},
           {"Asset/Bundle/cut", PictureBundle("cut", 3).substr(0, 150)},
           {"Asset/Bundle/misnamed", PictureBundle("other", 3)}});
  const auto loader = ImageLoader::Instance();
  // No frame runs between this call and the batch, so the batch asks for a picture whose own load
  // has just begun.
  loader->LoadIndividualImage("good.png", [] {});
  EXPECT_TRUE(LoadBatch(*loader, {"good.png"}));
  EXPECT_TRUE(LoadBatch(*loader, {"cut.png", "misnamed.png"}));
  EXPECT_THAT(TakeErrors(),
              UnorderedElementsAre(StartsWith("Bundle Load Error."), StartsWith("Bundle Asset Load Error.")));
  EXPECT_EQ(WidthOf("good.png"), 3);
  // The errors were taken above, so this repeated request must end in the failure callback without
  // logging again, or teardown would fail the test.
  EXPECT_EQ(WidthOf("cut.png"), 0);
}

// Its record says the file is current, so without a check it would fail at every start.
TEST_F(Loaders, ABundleCutOnDiskSinceItsInstallIsFetchedAgainOnce) {
  Publish({{"Asset/Bundle/unit", PictureBundle("unit", 2)}, {"Asset/Bundle/image/a", PictureBundle("A", 3)}});
  const auto bundles = AssetBundleLoader::Instance();
  const auto pictures = ImageLoader::Instance();
  bundles->GetBundle("unit", nullptr, Kind::Unit);
  RunFor(1);
  ASSERT_EQ(WidthOf("Image/A.png"), 3);
  // One bundle was requested directly and the other through the picture loader, so the repair is
  // checked on both routes.
  for (const char* name : {"unit", "image/a"}) {
    const std::string local = FileUtil::GetLocalPath(CommonConst::GetAssetBundlePath(name));
    Art::WriteWhole(local, Art::ReadWhole(local).substr(0, 150));
  }
  // The copies in memory must go first. Otherwise the requests below could be answered without
  // reading the shortened files.
  bundles->DestroySingleBundle("unit", Kind::Unit);
  pictures->UnloadCachedSprite("Image/A.png");

  bundles->GetBundle("unit", nullptr, Kind::Unit);
  RunFor(1);
  EXPECT_TRUE(bundles->AssetLoad("unit", Kind::Unit));
  EXPECT_EQ(WidthOf("Image/A.png"), 3);
  // Two fetches are the first install and one repair. A higher count would mean that the repaired
  // file was not accepted.
  EXPECT_EQ(Fetches("Asset/Bundle/unit"), 2u);
  EXPECT_EQ(Fetches("Asset/Bundle/image/a"), 2u);
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Loaders, TheRangeLoaderDropsItsOldestPicture) {
  Publish({{"Asset/Bundle/a", PictureBundle("a", 1)}, {"Asset/Bundle/b", PictureBundle("b", 1)}});
  const auto range = Keep<RangeCoordinatedImageLoaderHelper>();
  // With room for one picture, queueing b.png pushes out a.png, which was queued first.
  range->capacity = 1;
  range->AddLoadingQueue("a.png");
  range->AddLoadingQueue("b.png");
  RunFor(1);
  EXPECT_THAT(ImageLoader::Instance()->LoadingImageDic(), ElementsAre(testing::Key("b.png")));
}

TEST_F(Loaders, ASecondBundleRequestWaitsAFailedOneIsTriedAgainAndPinsOutlastTheScreen) {
  Publish({{"Asset/Bundle/unit", "damaged"}, {"Asset/Bundle/sky", PictureBundle("sky", 2)}});
  const auto loader = AssetBundleLoader::Instance();
  std::vector<bool> foundOnCallback;
  // Records whether the bundle can be found at the moment of the callback, which also comes after
  // a failure: the damaged file gives the first entry, false.
  const auto note = Guard([&] { foundOnCallback.push_back(static_cast<bool>(loader->AssetLoad("unit", Kind::Unit))); });
  loader->GetBundle("unit", note, Kind::Unit);
  RunFor(1);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bundle/unit")));

  Publish({{"Asset/Bundle/unit", PictureBundle("unit", 2)}});
  // The empty name must not hold up the group. The next line asks for unit again while this
  // request is still open, and each request gets its own callback, hence the two true entries.
  loader->GetMultiBundle({"unit", "", "sky"}, note, Kind::Unit);
  loader->GetBundle("unit", note, Kind::Unit);
  RunFor(1);
  EXPECT_THAT(foundOnCallback, ElementsAre(false, true, true));

  // Only unit is pinned, so the unload below removes sky, although both were loaded by the same
  // request.
  loader->SetKeep("unit", Kind::Unit);
  loader->UnloadRemoveReservedBundles();
  EXPECT_TRUE(loader->AssetLoad("unit", Kind::Unit)->LoadSprite("unit"));
  EXPECT_FALSE(loader->AssetLoad("sky", Kind::Unit));
}

// The loads overlap, but the loader lets only a few installs start at once: were each kind started apart, the second
// would claim the shared name while the first still waited its turn.
TEST_F(Loaders, KindsLoadedTogetherGiveANameThatTwoListToTheFirst) {
  std::map<std::string, std::string> files;
  for (const char* name : {"a", "b", "c", "d", "shared", "e"})
    files["Asset/Bundle/" + std::string(name)] = PictureBundle(name, 1);
  Publish(files);
  const auto loader = AssetBundleLoader::Instance();
  int callbacks = 0;
  // The single callback belongs to the whole ordered set, not to each kind, so the count must be 1
  // after both lists are done.
  loader->GetBundlesInOrder({{{"a", "b", "c", "d", "shared"}, Kind::Material}, {{"shared", "e"}, Kind::Unit}},
                            Guard([&] { ++callbacks; }));
  RunFor(1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(loader->AssetLoad("shared", Kind::Material));
  EXPECT_FALSE(loader->AssetLoad("shared", Kind::Unit));
  for (const char* name : {"a", "b", "c", "d"}) EXPECT_TRUE(loader->AssetLoad(name, Kind::Material)) << name;
  EXPECT_TRUE(loader->AssetLoad("e", Kind::Unit));
  EXPECT_TRUE(TakeErrors().empty());
}

TEST_F(Loaders, PlainFilesLoadAndDamagedOnesEndInALoggedFailure) {
  Publish({{"a.png", Png(5)},
           {"bad.png", "no picture"},
           {"pack", PictureBundle("sky", 2)},
           {"a.json", R"({"words": "hi"})"},
           {"bad.json", "{"}});
  const auto manager = ResourceMng::Instance();
  const auto picture = manager->RequestResource("a.png");
  const auto bad = manager->RequestResource("bad.png");
  const auto pack = manager->RequestResource("pack");
  // Waits for the manager to be idle rather than for one request, since the three requests may end
  // in any order.
  ASSERT_TRUE(RunUntil([&] { return !manager->IsLoading(false); }));
  EXPECT_EQ(picture->GetTexture2D()->Width(), 5);
  EXPECT_EQ(pack->GetTexture2D("sky")->Width(), 2);
  EXPECT_EQ(bad->TaskState.State, TaskState::iState::Error);
  EXPECT_THAT(TakeErrors(), ElementsAre("リソース読み込み失敗:bad.png", StartsWith("タスクがエラー")));

  // The batch ends although one file is no picture, and only the picture that loaded enters the
  // dictionary.
  EXPECT_TRUE(LoadBatch(*ImageLoaderOld::Instance(), {"a.png", "bad.png"}));
  EXPECT_THAT(ImageLoaderOld::Instance()->LoadingImageDic(), ElementsAre(testing::Key("a.png")));

  std::string heard;
  for (const char* path : {"a.json", "bad.json", "missing.json"}) {
    // Each routine ends before the next begins, which fixes the order of the errors below. The
    // callback is skipped for the damaged and the missing file, so heard stays at one greeting.
    // The exact match also shows that the old picture loader logged no error for bad.png.
    Run(JsonLoader::loadJson<Greeting>(
        path, Guard([&](const Shared<Greeting>& greeting) { heard += greeting->words + "!"; })));
  }
  EXPECT_EQ(heard, "hi!");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("bad.json"), HasSubstr("missing.json")));
}

TEST_F(Loaders, ThreadTasksCarryResultsAndFailuresToTheMainThread) {
  Run(FileUtil::WriteTypeAsync("save/greeting", Greeting{"secret"}));
  // Reads the stored bytes without the typed reader: the plain word must not appear in the file,
  // yet the typed read below returns it.
  EXPECT_THAT(std::string(AsText(*FileUtil::Read("save/greeting", false, true))), testing::Not(HasSubstr("secret")));
  std::string read;
  Run(FileUtil::ReadTypeAsync<Greeting>("save/greeting",
                                        Guard([&](Shared<Greeting> greeting) { read = greeting->words; })));
  EXPECT_EQ(read, "secret");

  // The exception must not escape or leave the coroutine hanging. The routine still ends, so Run
  // is true, and the failure is visible only in the two log entries.
  EXPECT_TRUE(Run(ThreadMng::Instance()->TaskCo("failing", [] { throw std::runtime_error("broken"); })));
  EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("タスクがエラー"), HasSubstr("broken")));
}

}  // namespace
}  // namespace Lumo
