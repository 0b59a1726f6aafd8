/*
 * Computes positions, sizes and scales from the objects around a component. Some of the work is
 * done when a component is enabled or resized, the rest on each frame, where the letter box and
 * the camera projector remember the last size to skip needless work.
 */
#include "screen/widget/fitters.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_image.h"

namespace Lumo {

void HorizontalSequencer::Arrange() {
  const float sign = direction == Direction::LeftToRight ? 1 : -1;
  const HorizontalSequenceItem* previous = nullptr;
  for (const HorizontalSequenceItem& item : items) {
    if (!item.Transform || !item.Transform->IsActiveInHierarchy()) continue;
    Vec3 position = item.Transform->LocalPosition();
    // Positions are centres, so half of each width counts: widths of 100 and 60 with a margin of
    // 10 put the centres 50 + 10 + 30 = 90 apart.
    if (previous)
      position.x = previous->Transform->LocalPosition().x + sign * (previous->Width / 2 + margin + item.Width / 2);
    item.Transform->SetLocalPosition(position);
    previous = &item;
  }
}

void LetterBoxLayout::OnEnable() {
  ResetRectTransform();
  UpdateRect(true);
}

void LetterBoxLayout::ResetRectTransform() {
  Object()->SetAnchors(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f});
  Object()->SetPivot({0.5f, 0.5f});
  Object()->SetSizeDelta({});
  Object()->SetAnchoredPosition({});
  Object()->SetLocalScale(Vec3::One());
}

void LetterBoxLayout::UpdateRect(bool isForce) {
  const Vec2 size = GetParentRectSize();
  // The exchange comes first so that the new size is stored even on a forced update. A height of 0
  // must stop here, before the division.
  if ((std::exchange(parentSize, size) == size && !isForce) || size.y <= 0) return;
  const float aspect = size.x / size.y;
  const float ratio = Clamp(aspect, narrowAspect.x / narrowAspect.y, wideAspect.x / wideAspect.y);
  // With the default limits, a 2400 x 1000 parent (2.4) is wider than 21:9, so it keeps its height
  // and the width becomes about 2333. A 1600 x 1200 parent (1.33) is narrower than 16:9, so it
  // keeps its width and the height becomes 900.
  const bool keepsHeight = fitType == FitType::Vertical || (fitType == FitType::AutoExpand && aspect > ratio);
  Object()->SetSizeDelta(keepsHeight ? CalcSizeFitVertical(size, ratio) : CalcSizeFitHorizontal(size, ratio));
}

void CanvasInScaler::SetScaling() {
  const Ref<Canvas> canvas = Object()->GetComponentInParent<Canvas>();
  if (!canvas) return;
  const Vec2 size = canvas->Object()->Size();
  const Vec2 larger = mode == ScaleMatchMode::Expand ? referenceSize : size;
  const Vec2 smaller = mode == ScaleMatchMode::Expand ? size : referenceSize;
  // In Shrink mode a 2400 x 1080 canvas against 1920 x 1080 gives max(1.25, 1) = 1.25.
  const float scale = std::max(larger.x / smaller.x, larger.y / smaller.y);
  if (scale >= 1) Object()->SetLocalScale(Vec3::One() * scale);
}

void CenterOnScaler::OnFrame() {
  for (const Ref<SceneObject>& child : contentParent->Children()) {
    const Vec3 away = centerTarget->WorldPosition() - child->WorldPosition();
    const float distance = std::abs(scrollType == ScrollType::Horizontal ? away.x : away.y);
    // With the default values, a child 150 away gets the share 1 - 150 / 300 = 0.5 and so the
    // scale 0.9.
    const float scale = Lerp(scaleMin, scaleMax, 1 - distance / scaleRange);
    child->SetLocalScale({scale, scale, 1});
  }
}

void CameraToRawImageProjector::OnFrame() {
  const Vec2 size = rawImage->Object()->Size();
  const Vec2 canvasSize = rawImage->Object()->GetComponentInParent<Canvas>()->Object()->Size();
  // An image 480 wide on a canvas of 1920, with a screen of 1280 pixels, needs a target 320 pixels
  // wide.
  const int width = ToInt(size.x / canvasSize.x * static_cast<float>(Screen::Width()));
  const int height = ToInt(size.y / canvasSize.y * static_cast<float>(Screen::Height()));
  if (std::exchange(imageLastSize, size) == size || width <= 0 || height <= 0) return;
  projectionCamera->target = Texture::Target(width, height);
  rawImage->SetSprite(Sprite::Of(projectionCamera->target));
}

}  // namespace Lumo
