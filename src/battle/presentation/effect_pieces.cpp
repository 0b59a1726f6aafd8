/*
 * Builds the scene nodes that battle effects are assembled from: tinted pictures with keyframed
 * clips, and particle emitters. Both take their sprite from SpriteOf, which renders a white vector
 * drawing once per shape and keeps the texture, so colour comes in later as a tint or a particle
 * colour. Pulse, Spin and Flat take a finished node and can be nested around the other pieces, and
 * Effect gathers the result under one named root that carries the sound's name.
 */
#include "battle/presentation/effect_pieces.h"

#include "base/format.h"
#include "battle/presentation/effect_components.h"
#include "engine/animation/animator.h"

namespace Lumo::fx {
namespace {

// In the order of Shape, in a box of 100 around the origin.
constexpr std::array kDrawings = {
    R"~(<circle r="50" fill="url(#glow)"/>)~",
    R"~(<circle r="50" fill="url(#disc)"/>)~",
    R"~(<circle r="50" fill="url(#ring)"/>)~",
    R"~(<path d="M0-46L13-16 45-13 21 8 28 40 0 23-28 40-21 8-45-13-13-16Z"/>)~",
    R"~(<path d="M0-50Q5-5 50 0Q5 5 0 50Q-5 5-50 0Q-5-5 0-50Z"/>)~",
    R"~(<path d="M2-48C8-24 34-12 34 14C34 36 18 46 0 46S-34 36-34 14C-34 0-27-10-22-20Q-20-8-12-6C-16-24-8-38 2-48Z"/>)~",
    R"~(<path d="M0-46C12-22 32-6 32 14A32 31 0 0 1-32 14C-32-6-12-22 0-46Z"/>)~",
    R"~(<path d="M-42 40C-46-20-4-44 44-42C46 6 18 46-42 40Z"/>)~",
    R"~(<path d="M-38-14L-8-42 32-30 42 12 14 40-28 30Z"/>)~",
    R"~(<circle r="40" fill-opacity=".55" stroke-width="8"/><circle cx="-14" cy="-15" r="10"/>)~",
    R"~(<path d="M14-48L-28 8H-4L-14 48 28-12H4Z"/>)~",
    R"~(<path d="M0 42C-70-8-30-62 0-22C30-62 70-8 0 42Z"/>)~",
    R"~(<path d="M-28-32H28L-28 32H28" fill="none" stroke-width="16"/>)~",
    R"~(<path d="M-40-14Q-14-14-14-40M14-40Q14-14 40-14M40 14Q14 14 14 40M-14 40Q-14 14-40 14" fill="none" stroke-width="13"/>)~",
    R"~(<path fill-rule="evenodd" d="M-46-34H46V22H-6L-28 44V22H-46ZM-32-12h13v13h-13ZM-6-12H6v13H-6ZM19-12h13v13H19Z"/>)~",
    R"~(<path d="M-12-40H12V-12H40V12H12V40H-12V12H-40V-12H-12Z"/>)~",
    R"~(<path d="M0-46L38-2H15V44H-15V-2H-38Z"/>)~",
    R"~(<path d="M0 46L38 2H15V-44H-15V2H-38Z"/>)~",
    R"~(<path d="M0-45L38-31C38 10 26 32 0 46C-26 32-38 10-38-31Z" fill-opacity=".45" stroke-width="5"/>)~",
    R"~(<g fill="none" stroke-width="8"><circle r="42"/><path d="M0-26V0L18 12"/></g>)~",
    R"~(<path d="M-24-48C58-34 58 34-24 48C34 24 34-24-24-48Z"/>)~",
    R"~(<path d="M50 0L28-22 31-7-50 0 31 7 28 22Z"/>)~",
    R"~(<ellipse cy="50" rx="50" ry="100" fill="url(#glow)"/>)~",
    R"~(<g fill="none" stroke-width="2"><circle r="48"/><circle r="42" stroke-width="5" stroke-dasharray="1 8"/><circle r="36"/>
        <path d="M0-36L31 18H-31ZM0 36L31-18H-31Z"/></g>)~",
    R"~(<g fill="none" stroke-width="5"><circle r="36"/><path d="M0-48V-22M0 48V22M-48 0H-22M48 0H22"/></g>)~",
};

// The drawing replaces {0} and finds the three gradients by their ids, so an id renamed here must
// change in kDrawings too. The group's stroke width of 0 means that a drawing shows an outline
// only if it sets a width itself.
constexpr char kSheet[] =
    R"~(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="-50 -50 100 100">
  <radialGradient id="glow"><stop stop-color="#fff"/><stop offset=".4" stop-color="#fff" stop-opacity=".55"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  <radialGradient id="disc"><stop offset=".6" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  <radialGradient id="ring"><stop offset=".7" stop-color="#fff" stop-opacity="0"/><stop offset=".93" stop-color="#fff"/>
    <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
  <g fill="#fff" stroke="#fff" stroke-width="0" stroke-linecap="round" stroke-linejoin="round">{0}</g></svg>)~";

ui::Node Playing(ui::Node piece, AnimationClip clip) {
  return piece.Do(Animating(AnimatorGraph().State("Play", std::move(clip))));
}

// Painted over the picture rather than added to it, so that colours hold against a bright sky.
ui::Node Emitter(ParticleStyle style, Shape shape, Color color, Vec2 area) {
  style.sprite = SpriteOf(shape);
  style.startColor = color;
  // The end colour differs from the start only in alpha, so a particle fades out without changing
  // hue.
  style.endColor = color.WithAlpha(0);
  style.blend = Blend::Normal;
  // The style is captured by value because the callback outlives this call's parameters.
  return ui::Stack().Size(area.x, area.y).Position({}).Do(Unowned([style](SceneObject& object) {
    object.AddComponent<Particles>(style);
  }));
}

}  // namespace

// Each shape's picture is made once: a battle builds hundreds of effect pieces, and its text is long to format and
// hash.
Shared<Sprite> SpriteOf(Shape shape) {
  // Allocated once and never deleted, so the textures are not torn down with the program's static
  // objects. The enum's value is the index here and in kDrawings: a new shape needs its drawing at
  // the same place, and at() throws for a value past the end.
  static auto& pictures = *new std::array<Shared<Texture>, kDrawings.size()>();
  Shared<Texture>& picture = pictures.at(static_cast<size_t>(shape));
  if (!picture) picture = Sprite::FromSvg(Format(kSheet, kDrawings.at(static_cast<size_t>(shape))))->texture;
  return Sprite::Of(picture);
}

ui::Node Effect(std::string name, std::vector<ui::Node> pieces, std::string sound) {
  return ui::Stack(std::move(pieces))
      .Named(std::move(name))
      .Position({})
      .With<BattleEffectController>([sound](BattleEffectController& controller) { controller.SeName = sound; });
}

ui::Node Still(Shape shape, Color color, Vec2 size) {
  // Stretching lets the square picture take other proportions: a Ring of size {200, 100} becomes
  // an ellipse.
  return ui::Image(SpriteOf(shape)).Fitted(Fit::Stretch).Tint(color).Size(size.x, size.y).Position({});
}

// The picture starts transparent so that nothing shows during the delay. With 0.5 seconds and a
// delay of 0.2, alpha jumps from 0 at 0.19 to the colour's own at 0.2, holds until 0.4 and reaches
// 0 at 0.7, while the scale grows from 0.2 to 0.7.
ui::Node Pop(Shape shape, Color color, Vec2 size, float seconds, float from, float delay) {
  const float end = delay + seconds;
  return Playing(Still(shape, color.WithAlpha(0), size),
                 AnimationClip(end)
                     .Scale("", {{delay, from}, {end, 1, Ease::OutQuint}})
                     .Alpha("", {{delay - 0.01f, 0}, {delay, color.a}, {delay + seconds * 0.4f, color.a}, {end, 0}}));
}

// Speeds and sizes are spread below the given maximum: a speed of 200 gives 70 to 200, a size of
// 40 gives 20 to 40. A positive `fall` pulls downwards, hence the minus sign in the gravity.
ui::Node Burst(Shape shape, Color color, int count, float speed, float size, float fall) {
  return Emitter({.burst = count,
                  .duration = 0.1f,
                  .life = {0.35f, 0.75f},
                  .speed = {speed * 0.35f, speed},
                  .size = {size * 0.5f, size},
                  .spin = {-240, 240},
                  .endScale = 0.5f,
                  .gravity = {0, -fall},
                  .drag = 2.5f},
                 shape, color, {20, 20});
}

ui::Node Drift(Shape shape, Color color, Vec2 area, float speed, float size, float rate, float seconds) {
  // The sign of the speed only picks the direction; the emitter gets its absolute value. A speed
  // of -100 gives directions from 260 to 280 degrees and speeds from 60 to 100. Without `seconds`
  // the emitter loops over a duration of 1, so the duration is never 0.
  const float direction = speed > 0 ? 90 : 270;
  return Emitter({.rate = rate,
                  .burst = 1,
                  .duration = seconds > 0 ? seconds : 1,
                  .loop = seconds <= 0,
                  .life = {0.7f, 1.1f},
                  .speed = {std::abs(speed) * 0.6f, std::abs(speed)},
                  .direction = {direction - 10, direction + 10},
                  .size = {size * 0.65f, size},
                  .endScale = 0.8f},
                 shape, color, area);
}

// The first and last keys are both 0.85, so the loop closes without a jump; the peak of 1.1 lies
// halfway.
ui::Node Pulse(ui::Node piece, float seconds) {
  return Playing(std::move(piece),
                 AnimationClip(seconds).Looping().Scale(
                     "", {{0, 0.85f}, {seconds / 2, 1.1f, Ease::InOutSine}, {seconds, 0.85f, Ease::InOutSine}}));
}

// The rotation plays on a wrapper, which leaves the piece's own animation and transform alone. 0
// and 360 degrees look the same, so the turn repeats without a seam.
ui::Node Spin(ui::Node piece, float seconds) {
  return Playing(ui::Stack({std::move(piece)}).Position({}),
                 AnimationClip(seconds).Looping().Rotation("", {{0, 0}, {seconds, 360}}));
}

// The squash sits on a wrapper, so a Pop or Pulse inside can animate its own scale without
// overwriting it. The nesting order matters: Flat(Spin(piece)) turns within the flattened plane,
// while Spin(Flat(piece)) would swing the flattened ellipse itself around.
ui::Node Flat(ui::Node piece) { return ui::Stack({std::move(piece)}).Position({}).Scale({1, 0.32f, 1}); }

}  // namespace Lumo::fx
