/*
 * Builds the art and nodes that the draw presentations share. The functions keep no state of their
 * own; colours, sizes and texts come in as arguments.
 */
#include "presentation/draw/draw_look.h"

#include "engine/animation/tweener.h"
#include "engine/render/particles.h"

namespace Lumo::DrawLook {

using namespace ui;

// 5 and above are pink, 4 is gold, and the rest, 0 included, are blue.
Color RarityColor(int rarity) { return rarity >= 5 ? Palette::Pink : rarity == 4 ? Palette::Gold : Palette::Blue; }

Shared<Sprite> CardBack() {
  // The "b" given to the gradient is the id that url(#b) looks up, so the two change together. The
  // glyph's point (32, 32) lands on 72 + 48 = 120 and 117 + 48 = 165, the centre of the circle.
  return Art::Draw(
      240, 330,
      Art::Gradient("b", "#4a4aa8", "#1a1648") +
          R"svg(<rect x="4" y="4" width="232" height="322" rx="16" fill="url(#b)" stroke="#ffd35c" stroke-width="7"/>
      <rect x="20" y="20" width="200" height="290" rx="8" fill="none" stroke="#e9cf94" stroke-width="2"/>
      <path d="M120 40 210 165 120 290 30 165Z" fill="#14122b" fill-opacity=".45" stroke="#e9cf94" stroke-width="2"/>
      <circle cx="120" cy="165" r="56" fill="none" stroke="#ffd35c" stroke-width="4"/>
      <g transform="translate(72 117) scale(1.5)">)svg" +
          Art::GlyphShape(Glyph::Sparkle, "#ffe9a0") + "</g>");
}

Node NightSky() {
  return Solid(Palette::White).GradientDown(Color::Hex(0x0C0A26), Color::Hex(0x3A2C78)).Blocking().Add(Sparkles());
}

Node TurningRays(Color color, float size) {
  // A full turn at linear pace ends where it began, so the loop shows no jump.
  return Picture(Art::Rays(), size, size)
      .Tint(color)
      .Additive()
      .Do(Turning(0, -360, 40, {.curve = Ease::Linear, .style = TweenStyle::Loop}));
}

Node Burst(Color color, float reach) {
  return Stack().Size(0, 0).With<Particles>([=](Particles& sparks) {
    // Speed and size both follow reach: 112 gives speeds of 112 to 336 and sizes of 7 to 16. The
    // end colour differs only in its alpha of 0, so sparks fade out.
    sparks.style = {.burst = 40,
                    .speed = {reach, 3 * reach},
                    .size = {reach / 16, reach / 7},
                    .drag = 3,
                    .startColor = color,
                    .endColor = color.WithAlpha(0)};
  });
}

Node TouchPrompt(const std::string& text) {
  return Title(text)
      .FontSize(TypeSize::Large)
      .At(Anchor::Bottom, 0, 22)
      .Do(Fading(0.35f, 1, 0.8f, {.style = TweenStyle::PingPong}));
}

Node MessageWindow(Ref<UiText>& text) { return Panel(Message().As(text)).Width(900).At(Anchor::Bottom, 0, 64); }

}  // namespace Lumo::DrawLook
