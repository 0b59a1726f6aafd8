/*
 * Plays small rigs written as text and checks what comes out: the events heard, the bones' places
 * and the pictures drawn. The fixture keeps one figure and a list of names that its handlers fill,
 * so the order of delivery can be compared as a whole. Time passes either in host frames or
 * through one long Advance, and both must lose and repeat nothing. The later tests draw into a
 * software window, parse rigs that must be refused, and load the built bundles of the sample
 * game's units, which must lie beside the program.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/render/draw_list.h"
#include "engine/render/painter.h"
#include "engine/scene/host.h"
#include "kits/media/asset_bundle.h"
#include "kits/skeleton/skeleton_animation.h"
#include "kits/skeleton/skeleton_data_asset.h"
#include "tests/support/frames.h"
#include "tests/support/software_window.h"

namespace Lumo {
namespace {

using testing::ElementsAre;

// Out of order on purpose: the hand comes before its parent, and the events are not sorted by
// time. The arm turns from 0 to 90 degrees in a second, which carries the hand from (10, 0) to (0,
// 10).
constexpr const char* kRig = R"(
bone hand arm 10 0
bone arm - 0 0
clip Swing 1
  arm.turn 0:0 1:90
  event 1 Last
  event 0 First
  event .5 Hit 3 1.5 sword
clip Rest 1
)";

class SkeletonTest : public testing::Test, public Lifetime {
 protected:
  void SetUp() override {
    figure = SceneObject::Create("Figure")->AddComponent<SkeletonAnimation>();
    figure->Initialize(MakeShared<SkeletonData>(SkeletonData::Parse(kRig)));
  }
  // Destroyed at once, so that no later frame advances a figure whose test is over.
  void TearDown() override { figure->Object()->DestroyNow(); }

  // The handlers are added after the animation is set and still hear the event at time 0, so that
  // event must wait for the first advance and not be sent by SetAnimation.
  Shared<TrackEntry> Play(const std::string& name, bool loop = false) {
    const Shared<TrackEntry> play = figure->SetAnimation(name, loop);
    play->onEvent.Add(Guard([this](const SkeletonEvent& event) { heard.push_back(event.name); }));
    play->onComplete.Add(Guard([this] { heard.emplace_back("complete"); }));
    return play;
  }
  static void Run(int frames) {
    while (frames-- > 0) Host::RunFrame();
  }

  Ref<SkeletonAnimation> figure;
  std::vector<std::string> heard;
};

TEST_F(SkeletonTest, DeliversEachEventOnceAndCompletesOnceWithNothingDrawn) {
  figure->timeScale = 2;
  Play("Swing");
  // At 30 frames a second, 17 frames last about 0.57 s, which the doubled time scale makes 1.13 s,
  // just past the clip's end.
  Run(17);
  EXPECT_THAT(heard, ElementsAre("First", "Hit", "Last", "complete"));
  // Two more seconds must add nothing to the four names, and the hand stays in the clip's last
  // pose.
  Run(60);
  EXPECT_EQ(heard.size(), 4);
  EXPECT_NEAR(figure->BoneWorldPosition("hand")->y, 10, 0.01f);
}

TEST_F(SkeletonTest, AClearedOrFrozenPlayDoesNotComplete) {
  Play("Swing");
  // 18 frames are 0.6 s, past Hit at 0.5 and short of Last at 1.
  Run(18);
  figure->timeScale = 0;
  // Two seconds at scale 0 must not move the clip on. Clearing the track then drops the rest, so
  // Last and the completion stay away even with time running again.
  Run(60);
  figure->timeScale = 1;
  figure->ClearTrack();
  Run(60);
  EXPECT_THAT(heard, ElementsAre("First", "Hit"));
}

TEST_F(SkeletonTest, ALongStepLosesNoRoundOfALoop) {
  Play("Swing", true);
  // One step of 1.7 s covers a whole round and 0.7 of the next, so the completion falls between
  // Last and the second First.
  figure->Advance(1.7f);
  EXPECT_THAT(heard, ElementsAre("First", "Hit", "Last", "complete", "First", "Hit"));
}

TEST_F(SkeletonTest, AHandlerThatStartsTheNextMotionEndsItsOwn) {
  // This handler is added after the recording one, so Hit is noted before the motion is replaced.
  // The step still has 4.5 s to go at that moment, but the replaced motion must deliver neither
  // Last nor its completion.
  Play("Swing")->onEvent.Add(Guard([this](const SkeletonEvent& event) {
    if (event.intValue == 3 && event.floatValue == 1.5f && event.stringValue == "sword")
      figure->SetAnimation("Rest", true);
  }));
  figure->Advance(5);
  EXPECT_THAT(heard, ElementsAre("First", "Hit"));
  EXPECT_EQ(figure->AnimationName(), "Rest");
}

// A face whose eyes a clip shuts: grey open eyes, and white shut ones.
constexpr const char* kFace = R"(
picture open -2 -2 4 4
picture shut -2 -2 4 4
bone eyes - 0 0 open
clip Shut 1
  eyes.picture 0:shut
)";

Shared<Sprite> Plain(uint8_t shade) {
  Bitmap bitmap{4, 4, Bytes(size_t{4} * 4 * 4, shade)};
  // The fill set the alpha bytes to the shade as well, so every fourth byte is made opaque again;
  // otherwise the shade read back would be blended.
  for (size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) bitmap.pixels[alpha] = 255;
  return Sprite::Of(Texture::FromDecodedFile(std::move(bitmap)));
}

// A window shows a picture from a file once a worker has made it for the window, frames after it is first drawn; so a
// face that changes its eyes would show none for a frame, unless the pictures its clips give were ready beforehand.
TEST(SkeletonPictures, InAWindowABoneShowsThePictureThatAClipGivesItInTheFrameOfTheChange) {
  const SoftwareWindow window;
  const auto data = MakeShared<SkeletonData>(SkeletonData::Parse(kFace));
  // Pictures are numbered in the order the rig declares them, so 0 is open and 1 is shut.
  data->pictures.at(0).sprite = Plain(90);
  data->pictures.at(1).sprite = Plain(250);
  const auto figure = SceneObject::Create("Face")->AddComponent<SkeletonAnimation>();
  figure->Initialize(data);
  const auto shadeDrawn = [&] {
    const Shared<Texture> target = Texture::Target(4, 4);
    Device::Get().Begin(target.Get(), Color::Clear());
    const DrawItem item{.graphic = figure.Get(),
                        .projection = Projection::OfCanvas({4, 4}, {4, 4}),
                        .clip = {0, 0, 4, 4},
                        .tint = Color::White()};
    Painter painter(Device::Get(), item);
    figure->Paint(painter, {});
    // The first channel of the pixel at column 2, row 2, byte 40 of the 64, which lies within the
    // 4 by 4 picture centred on the target.
    return Device::Get().ReadPixels().pixels.at(4 * (2 * 4 + 2));
  };
  int frames = 0;
  // Drawing is what asks for the picture, so the loop draws, looks, and then lets a frame pass for
  // the worker, ten times at most.
  for (; frames < 10 && shadeDrawn() != 90; ++frames) RunFrames(1);
  EXPECT_LT(frames, 10) << "the open eyes never arrived";

  figure->SetAnimation("Shut", false);
  // A single frame, with the shut eyes never drawn before: they can show now only if they were
  // made ready along with the open ones.
  RunFrames(1);
  EXPECT_EQ(figure->BonePicture("eyes"), "shut");
  EXPECT_EQ(shadeDrawn(), 250);
  figure->Object()->DestroyNow();
}

TEST(Rig, RefusesWhatCouldNotBePlayed) {
  // One fault in each: bones that are each other's parent, an unknown parent, an unknown picture,
  // missing numbers, a clip without length, a clip like one that does not exist, an event outside
  // a clip, and an unknown channel.
  for (const char* rig : {"bone a b 0 0\nbone b a 0 0", "bone a nobody 0 0", "bone a - 0 0 nothing", "bone a",
                          "clip A 0", "clip A like B", "event 0 Early", "bone a - 0 0\nclip A 1\na.spin 0:1"}) {
    EXPECT_THROW(SkeletonData::Parse(rig), FormatError) << rig;
  }
}

// A battle waits for these motions and events, so a unit without them would hang it.
TEST(Rig, EveryUnitOfTheSampleGameCanFight) {
  const auto folder =
      std::filesystem::canonical("/proc/self/exe").parent_path() / "content/served/Android/Asset/Bundle";
  int units = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().filename();
    if (!name.starts_with("sdc_") && !name.starts_with("enm_")) continue;
    SCOPED_TRACE(name);
    ++units;
    const Shared<AssetBundle> bundle = AssetBundle::LoadFromFile(file.path());
    // The data is looked up by the bundle's name, so the bundle has to be loaded first and stay
    // loaded until the checks are done.
    const Shared<SkeletonData> data = SkeletonDataAsset::Load(name, "skeleton");
    for (const auto& picture : data->pictures) EXPECT_TRUE(picture.sprite) << picture.name;
    for (const std::string motion : {"Waiting", "Damage", "Death", "DamageLoop", "Abnormality", "Victory", "Enchant",
                                     "Attack1", "Attack2", "MoveAdvance", "MoveRecession", "Next"}) {
      const SkeletonClip* clip = data->FindAnimation(motion);
      ASSERT_TRUE(clip) << motion;
      // The bool counts as 1 or 0: an attack sends its damage exactly once, and the other motions
      // never.
      EXPECT_EQ(std::ranges::count(clip->events, "DamageSend", &SkeletonEvent::name), motion.starts_with("Attack"));
    }
    bundle->Unload(true);
  }
  // A folder without units would otherwise pass with nothing checked.
  EXPECT_GT(units, 0);
}

}  // namespace
}  // namespace Lumo
