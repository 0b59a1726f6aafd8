/*
 * Builds the success effects and the screen that tries them out. One table supplies the words,
 * color and spark count for each degree, and one animation serves them all by finding the layers
 * by name. The page keeps references to the four effects, which the controller's buttons switch on
 * and off.
 */
#include <array>

#include "engine/animation/animator.h"
#include "engine/render/particles.h"
#include "presentation/creative/card_enhance_base_effect_controller.h"
#include "screen/widgets.h"

namespace Lumo {
namespace {

using namespace ui;

struct Look {
  const char* words;
  Color color;
  int sparks;
};

// Indexed by TrainingSuccess, so the rows must keep the order of its values: Max is 3 and gives
// the orange row with 64 sparks.
constexpr std::array<Look, 4> kLooks = {{{"成功！", Palette::Blue, 24},
                                         {"大成功！", Palette::Gold, 48},
                                         {"超成功！", Palette::Pink, 80},
                                         {"レベルMAX！", Palette::Orange, 64}}};

// Each key is a time and a value. The rays grow to full size by 0.4 and turn 900 in 60, or 15 per
// unit of time, so they go on turning long after the rest has settled at 0.6. OutBack lets the
// words overshoot their size before they come to rest.
AnimatorGraph Bursting() {
  AnimatorGraph graph;
  graph.State("Burst", AnimationClip()
                           .Scale("Rays", {{0, 0.2f}, {0.4f, 1, Ease::OutCubic}})
                           .Rotation("Rays", {{0, 0}, {60, 900}})
                           .Scale("Ring", {{0, 0.1f}, {0.6f, 1, Ease::OutCubic}})
                           .Alpha("Ring", {{0.1f, 1}, {0.6f, 0}})
                           .Scale("Words", {{0, 0}, {0.35f, 1, Ease::OutBack}}));
  return graph;
}

}  // namespace

Node TrainingSuccessEffect(TrainingSuccess degree) {
  // A value outside the four degrees throws here instead of reading past the table.
  const Look& look = kLooks.at(static_cast<size_t>(degree));
  const ParticleStyle sparks{.sprite = Art::Icon(Glyph::Sparkle),
                             .burst = look.sparks,
                             .speed = {150, 520},
                             .size = {18, 44},
                             .startColor = look.color};
  // The names must match the tracks in Bursting. The particles' style is captured by value because
  // the node outlives this call. The effect starts hidden, so nothing plays until it is activated.
  return Stack({Image(Art::Rays()).Named("Rays").Tint(look.color.WithAlpha(0.7f)).Additive().Size(620, 620),
                Image(Art::Ring()).Named("Ring").Tint(look.color).Size(700, 700),
                Stack().Size(0, 0).With<Particles>([sparks](Particles& particles) { particles.style = sparks; }),
                Title(look.words).Named("Words").FontSize(84).Outline(Palette::Outline, 6).Size(640, 110)})
      .Do(Animating(Bursting()))
      .Hidden();
}

Node CardEnhanceBaseEffectController::Layout() {
  using Self = CardEnhanceBaseEffectController;
  UseBackground("bg_room");
  headeName = "強化演出";
  // A description and not yet an object: SpawnDummyCardIcon makes a new icon from it for each
  // empty place.
  objDummyCardIcon = Picture(Art::RarityFrame(3), kIconSize, kIconSize).Named("DummyCardIcon");
  // As fills the four references that HideAllEffects uses without a null check, so every effect
  // has to be on the page.
  return Page(Column({Stack({TrainingSuccessEffect(TrainingSuccess::Normal).As(objNormalSuccess),
                             TrainingSuccessEffect(TrainingSuccess::Rare).As(objRareSuccess),
                             TrainingSuccessEffect(TrainingSuccess::Epic).As(objEpicSuccess),
                             TrainingSuccessEffect(TrainingSuccess::Max).As(objMaxSuccess)})
                          .Grow(),
                      Centered(Row({Button("成功").OnTap(this, &Self::ShowNormalSuccess),
                                    Button("大成功").OnTap(this, &Self::ShowRareSuccess),
                                    Button("超成功").OnTap(this, &Self::ShowEpicSuccess),
                                    Button("最大").OnTap(this, &Self::ShowMaxSuccess),
                                    Button("消す", Hue::Dark).OnTap(this, &Self::HideAllEffects),
                                    Button("素材を置く", Hue::Green).OnTap(this, &Self::SpawnDummyCardIcon),
                                    Button("素材を外す", Hue::Green).OnTap(this, &Self::RemoveDummyCardIcon)})
                                   .Gap(12))
                          .Height(80)}));
}

}  // namespace Lumo
