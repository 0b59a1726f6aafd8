/*
 * Checks that a text effect fades through both its label's colour and the alpha digits of its
 * colour tags, and that it ends by itself. Show builds the effect and returns only the label,
 * whose reference turns false once the effect is gone.
 */
#include <gtest/gtest.h>

#include "outgame/scenario/commands/decorations.h"
#include "tests/support/frames.h"

namespace Lumo {
namespace {

class ScenarioEffect : public testing::Test {
 protected:
  void TearDown() override { Host::Shutdown(); }

  Ref<UiText> Show(float lifetime, float fadeTime) {
    const auto effect = Instantiate<EffectObj>(DecorationLayout::Effect());
    effect->SetTime(lifetime);
    effect->SetText("<color=#ff0000>a</color>");
    effect->SetFadeTime(fadeTime);
    return effect->Object()->GetComponentInChildren<UiText>();
  }
};

TEST_F(ScenarioEffect, FadesInAndOutWithItsColourTagsAndEnds) {
  const Ref<UiText> text = Show(3, 1);
  EXPECT_EQ(text->Text(), "<color=#ff000000>a</color>");
  // Sampled at 0.5, 1, 1.5, 2 and 2.5 of 3 seconds: half in, three times opaque, half out.
  for (const float alpha : {0.5f, 1.f, 1.f, 1.f, 0.5f}) {
    RunSeconds(0.5f);
    EXPECT_NEAR(text->color.a, alpha, 0.05f);
  }
  RunSeconds(0.6f);
  EXPECT_FALSE(text);
}

TEST_F(ScenarioEffect, IsOpaqueWithoutAFadeTime) {
  const Ref<UiText> text = Show(3, 0);
  EXPECT_EQ(text->color.a, 1);
  EXPECT_EQ(text->Text(), "<color=#ff0000ff>a</color>");
}

}  // namespace

}  // namespace Lumo
