// What the battle's effects are put together from. Each piece plays by itself from the moment it appears.
#pragma once

#include <string>
#include <vector>

#include "engine/render/particles.h"
#include "engine/ui/node.h"

namespace Lumo {

// The drawing order of the field. Units lie between 10 and 30.
namespace BattleOrder {

inline constexpr int Background = -100;
inline constexpr int Shadows = 5;
inline constexpr int Effects = 100;
inline constexpr int Flash = 190;

}  // namespace BattleOrder

// Sorting orders of the battle's canvases: the HUD's panels, the cut-ins over them, the continue panel. The gaps are
// for a mode's own.
namespace HudOrder {
inline constexpr int kPanels = 100, kCutin = 800, kContinue = 2000;
}

namespace fx {

// White shapes, to be tinted.
enum class Shape {
  Glow,
  Disc,
  Ring,
  Star,
  Sparkle,
  Flame,
  Drop,
  Leaf,
  Rock,
  Bubble,
  Bolt,
  Heart,
  Sleep,
  Anger,
  Hush,
  Cross,
  ArrowUp,
  ArrowDown,
  Shield,
  Clock,
  Crescent,
  Dart,
  Beam,
  Rune,
  Sight
};
Shared<Sprite> SpriteOf(Shape shape);

// The root of an effect, which plays `sound` from "battle_common" when it appears.
ui::Node Effect(std::string name, std::vector<ui::Node> pieces, std::string sound = "");
ui::Node Still(Shape shape, Color color, Vec2 size);
// Grows from `from` times its size while it fades.
ui::Node Pop(Shape shape, Color color, Vec2 size, float seconds, float from = 0.3f, float delay = 0);
// Particles that fly apart from one point.
ui::Node Burst(Shape shape, Color color, int count, float speed, float size, float fall = 0);
// Particles that drift up, or down for a negative speed, out of an area: for a moment, or for ever with no `seconds`.
ui::Node Drift(Shape shape, Color color, Vec2 area, float speed, float size, float rate, float seconds = 0);
// These go on for ever.
ui::Node Pulse(ui::Node piece, float seconds);
ui::Node Spin(ui::Node piece, float seconds);
// Lays a round piece on the ground.
ui::Node Flat(ui::Node piece);

}  // namespace fx
}  // namespace Lumo
