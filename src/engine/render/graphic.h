// A Graphic is a component that draws. Under a Canvas it is drawn on the screen; anywhere else it is a flat thing in
// the world, drawn by each camera that sees its layer. Things are drawn by camera depth, then by sorting order, then
// in tree order, never by distance. Both faces are drawn.
#pragma once

#include <array>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Lumo {

class Painter;
namespace Font {
struct GlyphKey;
}

enum class Blend { Normal, Additive, Multiply };
enum class Tone { Normal, Gray, Sepia, Negative, GrayNegative };

// Effects on how something is drawn. Several graphics may share one.
struct Material {
  Blend blend = Blend::Normal;
  Tone tone = Tone::Normal;
  Color flash = Color::Black();  // Added to every opaque pixel.
  float dissolve = 0;            // 1 leaves nothing.
  float wipe = 0;                // The fraction that is hidden, growing along wipeDirection.
  Vec2 wipeDirection = {1, 0};
};

class Graphic : public Component {
 public:
  Color color;
  // Null: the material of the nearest UiGroup that has one.
  Shared<Material> material;

  void SetAlpha(float alpha) { color.a = alpha; }
  Material& OwnMaterial();

  // Draws in the object's local space, where `rect` is its rectangle. Called only when pixels are really wanted.
  virtual void Paint(Painter& painter, Rect rect) const = 0;
  // Adds the glyphs that Paint will draw, so that those not made yet are made together before anything is painted.
  virtual void AddGlyphs(const Painter& painter, Rect rect, std::vector<Font::GlyphKey>& glyphs) const {}
  // The size it would like; `width` is negative while the width is still open.
  virtual Vec2 PreferredSize(float width) const { return {}; }
  // Whether it draws the texture as a picture, for a camera that draws its target only while it is shown.
  virtual bool Shows(const Texture& texture) const { return false; }

 protected:
  void CopyStateFrom(const Component& original) override;
};

// Alpha, tint, material and input for an object and everything under it.
class UiGroup : public Component {
 public:
  float alpha = 1;
  Color tint;
  Shared<Material> material;
  bool interactable = true;    // False: controls still catch the pointer, but do nothing.
  bool catchesPointer = true;  // False: the pointer passes through.

 protected:
  void CopyStateFrom(const Component& original) override;
};

}  // namespace Lumo
