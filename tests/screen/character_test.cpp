/*
 * Drives the character view through real frames and checks what comes out: the pictures on the
 * skeleton's bones, the pixel in the middle of the screen, or whether an asset bundle can still be
 * loaded. A test first makes a view on the canvas and then shows a character by its key, since the
 * helpers that load and sample go through that view. Presets, lip sync, delayed removal and the
 * pool are then observed over spans of running time. The last test uses no view and takes its
 * character from the generator to an image directly.
 */
#include <set>

#include "engine/render/renderer.h"
#include "kits/skeleton/skeleton_renderer.h"
#include "screen/character/adv_spine_player.h"
#include "screen/character/character_layout.h"
#include "screen/character/lip_sync.h"
#include "screen/character/rich_spine_asset_pool.h"
#include "screen/character/rich_spine_generator.h"
#include "screen/character/rich_spine_render_spot.h"
#include "screen/character/rich_spine_view.h"
#include "tests/resource/resource_client.h"

namespace Lumo {
namespace {

using testing::Contains;
using testing::ElementsAre;

class CharacterTest : public ResourceClient {
 protected:
  void SetUp() override {
    ResourceClient::SetUp();
    // A failed reload ends the set-up here, before the stage and the canvas that the views hang on
    // are made.
    ASSERT_TRUE(ReloadEntryList());
    Instantiate(CharacterLayout::Stage());
    canvas = Instantiate(ui::Stack().OnScreen(0));
  }

  // The lip sync component is part of the view's node, so the kind has to be chosen before the
  // view is built.
  template <class LipSync = OutgameRichSpineTextLipSync>
  void MakeView() {
    view = Instantiate<OutgameRichSpineView>(ui::View<OutgameRichSpineView>().With<LipSync>().Size(750, 750), canvas);
    view->Initialize();
  }
  // Passes for a missing character too, as long as the set-up runs to its end. An assertion that
  // fails here leaves only this helper, and the test goes on.
  void Show(const std::string& key, bool isCache = false) {
    ASSERT_TRUE(Run(view->SetUpView({"ch_" + key + ".asset", false}, isCache)));
  }
  // Looked up again at each call, because showing another character changes which renderer stands
  // under the player.
  Ref<SkeletonRenderer> Figure() const {
    return view->spineView->SpinePlayer()->Object()->GetComponentInChildren<SkeletonRenderer>();
  }
  std::set<std::string> PicturesShown(const char* bone, float seconds) {
    std::set<std::string> pictures;
    // The comma makes the condition false after each insert, so the run takes its full time and
    // samples throughout. The set drops repeats and sorts, which is why the expected names below
    // stand in alphabetical order.
    RunUntil([&] { return pictures.insert(Figure()->BonePicture(bone)), false; }, seconds);
    return pictures;
  }
  // Forces the unloading first, so that a bundle loads afterwards only if something still holds
  // it.
  static bool SurvivesAScreenChange(const std::string& bundle) {
    AssetBundleLoader::Instance()->UnloadRemoveReservedBundles();
    return AssetBundleLoader::Instance()->AssetLoad(bundle, RichSpineBundleLoader::BundleType) != nullptr;
  }
  static bool IsSomethingDrawnInTheMiddle() {
    const Bitmap screen = Renderer::Capture();
    // Four bytes to a pixel, of which the first is read. On a screen of 100 by 50 that is pixel 25
    // * 100 + 50 = 2550, at byte 10200.
    return screen.pixels.at(4 * (screen.height / 2 * screen.width + screen.width / 2)) > 0;
  }

  Ref<SceneObject> canvas;
  Ref<OutgameRichSpineView> view;
};

TEST_F(CharacterTest, TakesAReservedPresetAndBlinksWithoutLosingIt) {
  MakeView();
  // Reserved before there is a character, so the preset has to wait for the load and apply then.
  view->ReservePlayPreset("sad");
  Show("mina");
  RunFor(0.5f);
  EXPECT_TRUE(IsSomethingDrawnInTheMiddle());
  const float bowedHead = Figure()->BoneWorldPosition("head")->y;
  // The long span is there to catch blinks; a blink that fell back to the normal eyes would add a
  // third name.
  EXPECT_THAT(PicturesShown("eyes", 25), ElementsAre("eyes_closed", "eyes_sad"));
  EXPECT_THAT(PicturesShown("mouth", 1), ElementsAre("mouth_frown"));

  view->PlayDefaultPreset();
  RunFor(1);
  EXPECT_THAT(PicturesShown("eyes", 6), ElementsAre("eyes_closed", "eyes_normal"));
  EXPECT_GT(Figure()->BoneWorldPosition("head")->y, bowedHead);
}

TEST_F(CharacterTest, MovesItsMouthOnlyWhileItsVoiceSounds) {
  ASSERT_TRUE(Run(MdwSoundMng::Instance()->Setup()));
  MakeView<OutgameRichSpineVoiceLipSync>();
  Show("lumi");
  EXPECT_THAT(PicturesShown("mouth", 1), ElementsAre("mouth_closed"));
  MdwSoundMng::Instance()->PlayVoice("cv_lumi", "vo_lumi_talk_long");
  EXPECT_THAT(PicturesShown("mouth", 3), Contains("mouth_open"));
  // The mouth is sampled again only after the voice has ended and a few more frames have let it
  // close.
  ASSERT_TRUE(RunUntil([] { return !MdwSoundMng::Instance()->IsVoicePlaying(); }));
  RunFor(0.1f);
  EXPECT_THAT(PicturesShown("mouth", 1), ElementsAre("mouth_closed"));
}

TEST_F(CharacterTest, MouthsATextButNotItsPauses) {
  MakeView();
  Show("koko");
  const auto lipSync = view->GetComponent<OutgameRichSpineTextLipSync>();
  lipSync->SetupText("「ん……」", 0.1f);
  EXPECT_THAT(PicturesShown("mouth", 1), ElementsAre("mouth_closed"));
  lipSync->SetupText("いらっしゃいませ、なにかおさがしですか", 0.1f);
  EXPECT_THAT(PicturesShown("mouth", 2), Contains("mouth_open"));
  EXPECT_FALSE(view->spineView->SpinePlayer()->IsLipMoving());
}

TEST_F(CharacterTest, AMissingCharacterIsLoggedAndTheNextOneShows) {
  MakeView();
  Show("nobody");
  EXPECT_THAT(TakeErrors(), Contains("Load Failed: ch_nobody.asset"));
  EXPECT_FALSE(IsSomethingDrawnInTheMiddle());
  Show("luka");
  EXPECT_TRUE(view->spineView->IsLoadedModel);
}

TEST_F(CharacterTest, ALateRemovalTouchesOnlyItsOwnCharacter) {
  MakeView();
  Show("luka");
  // The removal is due in ten seconds, when mina has long taken luka's place. Eleven seconds of
  // running take the test past that moment.
  view->spineView->RemoveModel(10);
  Show("mina");
  RunFor(11);
  EXPECT_TRUE(IsSomethingDrawnInTheMiddle());
  EXPECT_TRUE(SurvivesAScreenChange("ch_mina"));
  EXPECT_FALSE(SurvivesAScreenChange("ch_luka"));
}

TEST_F(CharacterTest, AViewDestroyedDuringABuildLeavesNoCharacterBehind) {
  MakeView();
  const RoutineHandle build = TelmoCoroutine::Process(view->SetUpView({"ch_luka.asset", true}));
  // The view goes while its build is still running; the routine must end by itself and leave no
  // player in the scenes.
  view->Object()->Destroy();
  ASSERT_TRUE(RunUntil([&] { return !build.IsRunning(); }));
  RunFor(0.1f);
  EXPECT_FALSE(Scenes::FindComponent<RichSpinePlayer>());
}

TEST_F(CharacterTest, ThePoolDropsTheCharacterWithFewestPoints) {
  MakeView();
  // Five different characters, with luka asked for twice. By age alone luka would be dropped, but
  // the second showing keeps it, and garrec goes instead.
  for (const char* key : {"luka", "garrec", "mina", "fuuka", "luka", "selene"}) Show(key, true);
  EXPECT_FALSE(SurvivesAScreenChange("ch_garrec"));
  for (const char* bundle : {"ch_luka", "ch_mina", "ch_fuuka", "ch_selene"}) EXPECT_TRUE(SurvivesAScreenChange(bundle));
  RichSpineAssetPool::ReleaseCacheAll();
  EXPECT_FALSE(SurvivesAScreenChange("ch_luka"));
}

TEST_F(CharacterTest, AScenarioImageHoldsItsTextureUntilItIsDestroyed) {
  RichSpineGenerator generator;
  ASSERT_TRUE(
      Run(generator.GenerateAdvModel("ch_akane", "ch_akane.asset", RichSpineRenderSpot::Instance()->GetSpot())));
  const auto image = Instantiate<AdvSpinePlayer>(ui::View<AdvSpinePlayer>(), canvas);
  image->Setup(generator.SpinePlayer);
  const auto renderer = generator.SpinePlayer->SpineRenderer();
  // Without its render target the skeleton no longer feeds the screen by that way, yet the image
  // must go on showing the texture it was given.
  renderer->RemoveRenderTarget();
  EXPECT_TRUE(IsSomethingDrawnInTheMiddle());
  image->FadeOut(0.2f);
  RunFor(0.3f);
  EXPECT_FALSE(IsSomethingDrawnInTheMiddle());
  image->Object()->DestroyNow();
  // The renderer is asked after the image has gone, to see that the texture went with it.
  EXPECT_FALSE(renderer->GetRenderTexture());
}

}  // namespace
}  // namespace Lumo
