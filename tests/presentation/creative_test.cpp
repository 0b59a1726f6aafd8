/*
 * Checks the visual helpers by their effect on rendered pixels, scene objects and the global time
 * scale. Tests build small node trees, run frames by hand and then read the middle of the captured
 * screen or the state of an object. Several effects take hold or finish only when a frame runs, so
 * the place of each RunFrame matters. TearDown shuts the host down, which keeps one test's objects
 * and time scale out of the next.
 */
#include <gmock/gmock.h>

#include "engine/render/renderer.h"
#include "engine/ui/node.h"
#include "presentation/creative/canvas_rasterizer.h"
#include "presentation/creative/material_based_fader.h"
#include "presentation/creative/negative.h"
#include "presentation/creative/staging.h"
#include "presentation/creative/time_scale_property.h"

namespace Lumo {
namespace {

using namespace ui;
using testing::ElementsAre;

class CreativeTest : public testing::Test, public Lifetime {
 protected:
  void TearDown() override { Host::Shutdown(); }

  static std::vector<int> ColorInTheMiddle() {
    const Bitmap screen = Renderer::Capture();
    // Pixels are four bytes each, row after row: on a 100 by 50 screen the middle is pixel 25 *
    // 100 + 50 = 2550, at byte 10200. Only the first three bytes are returned, without alpha.
    const auto pixel = screen.pixels.begin() + 4 * (screen.height / 2 * screen.width + screen.width / 2);
    return {pixel, pixel + 3};
  }
  // The result is read as soon as Rasterize returns, so this relies on the callback having run by
  // then. A refused capture leaves it null.
  Shared<Sprite> Rasterized(const Ref<SceneObject>& content, int captureSize) {
    Shared<Sprite> made;
    CanvasRasterizer::Rasterize(content, captureSize, Guard([&](const Shared<Sprite>& sprite) { made = sprite; }));
    return made;
  }
};

TEST_F(CreativeTest, RasterisingUsesUpContentThatFitsTheCapture) {
  const auto card = Instantiate(Stack({Solid(Color::Red())}).Size(600, 900));
  // 1000 exceeds both sides of the card and is still refused, while 512 is too small. Neither
  // refusal may use the card up, since the 1024 capture needs it.
  EXPECT_FALSE(Rasterized(card, 1000));
  EXPECT_FALSE(Rasterized(card, 512));
  const Shared<Sprite> sprite = Rasterized(card, 1024);
  EXPECT_EQ(sprite->Size(), (Vec2{600, 900}));
  Instantiate(Stack({Image(sprite)}).OnScreen(0));
  Host::RunFrame();
  EXPECT_FALSE(card);
  EXPECT_THAT(ColorInTheMiddle(), ElementsAre(255, 0, 0));
}

TEST_F(CreativeTest, AFadeStartsFromEachOwnAlphaAndEndsTheObject) {
  const auto effect = Instantiate(Stack({Solid(Color::Red().WithAlpha(0.5f)).Hidden()}).With<MaterialBasedFader>());
  effect->GetComponent<MaterialBasedFader>()->StartFade(0, 1);
  // At 30 frames a second, 15 frames are half of the one-second fade, so 0.5 has fallen to 0.25.
  // The 20 after them pass the end at frame 30.
  for (int frame = 0; frame < 15; ++frame) Host::RunFrame();
  EXPECT_NEAR(effect->GetComponentInChildren<Graphic>(true)->color.a, 0.25f, 0.02f);
  for (int frame = 0; frame < 20; ++frame) Host::RunFrame();
  EXPECT_FALSE(effect);
}

TEST_F(CreativeTest, ConcealingAndTimeScalingAreUndone) {
  const auto object =
      Instantiate(Stack().Position({1, 2, 3}).With<TimeScaleProperty>([](auto& time) { time.TimeScale = 0.2f; }));
  VersatileConcealer::ConcealFromFrustum(object);
  // Concealing twice must not store -5000 as the depth to go back to; Reveal still has to restore
  // 3.
  VersatileConcealer::ConcealFromFrustum(object);
  Host::RunFrame();
  EXPECT_EQ(object->LocalPosition(), (Vec3{1, 2, -5000}));
  EXPECT_EQ(Time::Scale(), 0.2f);
  VersatileConcealer::Reveal(object);
  // Deactivating the object alone gives the time scale back, with no frame run in between.
  object->SetActive(false);
  EXPECT_EQ(object->LocalPosition(), (Vec3{1, 2, 3}));
  EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(CreativeTest, TheNegativeEffectInvertsItsCamera) {
  Instantiate(Solid(Color::Red()).Size(100, 100));
  const auto negative = Instantiate<Negative>(Stack().With<Camera>().With<Negative>());
  Host::RunFrame();
  EXPECT_THAT(ColorInTheMiddle(), ElementsAre(0, 255, 255));
  negative->SetEnabled(false);
  Host::RunFrame();
  EXPECT_THAT(ColorInTheMiddle(), ElementsAre(255, 0, 0));
}

}  // namespace
}  // namespace Lumo
