// Components that place, size or scale objects by rules that rows and columns do not cover.
#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace Lumo {

class Camera;
class UiImage;

// Lines up the active items one after another, starting from where the first one stands.
class HorizontalSequencer : public Component {
 public:
  enum class Direction { LeftToRight, RightToLeft };
  struct HorizontalSequenceItem {
    Ref<SceneObject> Transform;
    float Width = 0;
  };

  Direction direction = Direction::LeftToRight;
  std::vector<HorizontalSequenceItem> items;
  float margin = 0;

  void Arrange();

 protected:
  void OnEnable() override { Arrange(); }
};

// Keeps its rectangle inside the safe area. A window has no notches, so that is all of it.
class SafeAreaFitter : public Component {
 protected:
  void OnEnable() override { Object()->FillParent(); }
};

// Keeps its rectangle centred in the parent, at an aspect ratio between two limits.
class LetterBoxLayout : public Component {
 public:
  enum class FitType { AutoExpand, Vertical, Horizontal };

  FitType fitType = FitType::AutoExpand;
  Vec2 wideAspect = {21, 9};
  Vec2 narrowAspect = {16, 9};

  void ResetRectTransform();
  void UpdateRect(bool isForce);
  Vec2 GetParentRectSize() const { return Object()->Parent() ? Object()->Parent()->Size() : Vec2(); }
  static Vec2 CalcSizeFitVertical(Vec2 size, float ratio) { return {size.y * ratio, size.y}; }
  static Vec2 CalcSizeFitHorizontal(Vec2 size, float ratio) { return {size.x, size.x / ratio}; }

 protected:
  void OnEnable() override;

 private:
  void OnFrame() override { UpdateRect(false); }

  Vec2 parentSize;
};

// Scales its object by how the canvas above compares with a reference size.
class CanvasInScaler : public Component {
 public:
  enum class ScaleMatchMode { Expand, Shrink };

  Vec2 referenceSize = {1920, 1080};
  ScaleMatchMode mode = ScaleMatchMode::Shrink;

  void SetScaling();

 protected:
  void OnEnable() override { SetScaling(); }
  void OnSizeChanged() override { SetScaling(); }
};

// Scales the children of `contentParent` by their distance from `centerTarget`; the nearest is the largest.
class CenterOnScaler : public Component {
 public:
  enum class ScrollType { Horizontal, Vertical };

  Ref<SceneObject> centerTarget, contentParent;
  ScrollType scrollType = ScrollType::Horizontal;
  float scaleRange = 300;
  float scaleMax = 1;
  float scaleMin = 0.8f;

 private:
  void OnFrame() override;
};

// Shows what a camera sees in an image, at the image's size in pixels.
class CameraToRawImageProjector : public Component {
 public:
  Ref<Camera> projectionCamera;
  Ref<UiImage> rawImage;

 private:
  void OnFrame() override;

  Vec2 imageLastSize;
};

class SortingLayerController : public Component {
 public:
  int sortingOrder = 0;

 protected:
  void OnCreate() override { Object()->sortingOrder = sortingOrder; }
};

}  // namespace Lumo
