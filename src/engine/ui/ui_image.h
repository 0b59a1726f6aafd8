// Draws a sprite, or a plain colour, in its object's rectangle.
#pragma once

#include <optional>

#include "engine/render/graphic.h"

namespace Lumo {

// How a sprite meets a rectangle of another shape. A nine-slice sprite always stretches.
enum class Fit { Contain, Cover, Stretch };
// Where a partial fill starts. Radial goes clockwise from the top.
enum class FillFrom { Left, Right, Bottom, Top, Radial };

class UiImage : public Graphic {
 public:
  const Shared<Sprite>& GetSprite() const { return sprite; }
  void SetSprite(Shared<Sprite> value);
  // Gives the object its sprite's size.
  void SetNativeSize();

  // Without a sprite, a solid image draws its colour and any other draws nothing.
  bool solid = false;
  Fit fit = Fit::Contain;
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;
  // Multiplied in: bottom left, top left, top right, bottom right.
  std::array<Color, 4> gradient;

  void Paint(Painter& painter, Rect rect) const override;
  Vec2 PreferredSize(float width) const override;
  bool Shows(const Texture& texture) const override { return sprite && sprite->texture.Get() == &texture; }

 protected:
  void CopyStateFrom(const Component& original) override;

 private:
  Shared<Sprite> sprite;
};

}  // namespace Lumo
