// The three things that a character's tint and fade can act on: a figure in the world, one in a menu, or the image
// that shows it.
#pragma once

#include "engine/ui/ui_image.h"
#include "kits/skeleton/skeleton_renderer.h"
#include "screen/character/rich_spine_parts.h"

namespace Lumo {

class SkeletonColor : public ISkeletonColor {
 public:
  Ref<SkeletonRenderer> skeletonRenderer;

  Color GetColor() const override { return skeletonRenderer->color; }
  void SetColor(Color color) override { skeletonRenderer->color = color; }
};

class SkeletonColorGraphic : public ISkeletonColor {
 public:
  Ref<Graphic> skeletonGraphic;

  Color GetColor() const override { return skeletonGraphic->color; }
  void SetColor(Color color) override { skeletonGraphic->color = color; }
};

class RichSpineRawImageColor : public ISkeletonColor {
 public:
  Ref<UiImage> rawImage;

  Color GetColor() const override { return rawImage ? rawImage->color : Color::White(); }
  void SetColor(Color color) override {
    if (rawImage) rawImage->color = color;
  }
};

}  // namespace Lumo
