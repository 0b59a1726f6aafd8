// What a Graphic draws with. The painter applies the object's transform, the camera, the clip, the graphic's colour,
// the groups above it and the material.
#pragma once

#include <array>

#include "engine/render/graphic.h"
#include "engine/render/matrix.h"

namespace Lumo {

class Device;
struct DrawItem;

struct Quad {
  std::array<Vec2, 4> corners;  // Local space: bottom left, top left, top right, bottom right.
  Rect source = {0, 0, 1, 1};   // Fractions of the sprite, from its top left corner.
  std::array<Color, 4> colors;

  static Quad Of(Rect rect, Color color = {});
};

class Painter {
 public:
  Painter(Device& device, const DrawItem& item);

  // Null draws a plain colour.
  void Draw(const Sprite* sprite, const Quad& quad);
  // Draws `rect` after moving it by `local`: a limb of a figure, a particle.
  void Draw(const Sprite* sprite, Rect rect, const Matrix& local, Color color = {});
  // Of the sprite drawn in `rect`, only what lies between four points, given as fractions from the bottom left.
  void DrawPart(const Sprite* sprite, Rect rect, const std::array<Vec2, 4>& fractions);
  // Draws in this colour in place of the graphic's, keeping only its alpha. Nullopt goes back.
  void ReplaceColor(std::optional<Color> replacement);

  // What a figure is drawn on, for a Device::Whole that keeps it from showing in pieces.
  Device& OnDevice() const { return device; }
  // How many pixels one local unit covers.
  float PixelsPerUnit() const;
  // The local point nearest to `point` that falls on a whole pixel.
  Vec2 SnapToPixel(Vec2 point) const;

 private:
  void DrawEroded(const Sprite* sprite, const Quad& quad);
  void Submit(const Sprite* sprite, const Quad& quad, float texelScale, const std::array<Vec2, 4>& inSource);
  float TexelScale(const Sprite* sprite, const Quad& quad) const;

  Device& device;
  const DrawItem& item;
  Color ink;
};

}  // namespace Lumo
