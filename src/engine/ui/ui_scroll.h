// A scroll view: its object is the viewport, and `content` moves inside it by its anchored position. Content hangs
// from the top left corner, so y grows as the list is dragged up and x falls as it is dragged left.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Lumo {

class UiScroll : public Component, public DragHandler, public WheelHandler {
 public:
  enum class Movement { Elastic, Clamped, Unrestricted };

  Ref<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;
  Movement movement = Movement::Elastic;
  bool inertia = true;
  float decelerationRate = 0.135f;  // What is left of the velocity after a second.
  Vec2 velocity;
  // Optional: a scroll bar's thumb, moved by its anchors. Its parent is hidden while everything fits.
  Ref<SceneObject> thumb;
  Event<Vec2> onValueChanged;

  // (0, 0) shows the bottom left end of the content, (1, 1) the top right.
  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  void SetVerticalPosition(float position);
  void SetHorizontalPosition(float position);
  void StopMovement() { velocity = {}; }
  bool IsDragging() const { return dragging; }

  void OnPotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  void OnWheel(float notches) override;

 protected:
  void OnDisable() override;

 private:
  void OnLateFrame() override;
  // The anchored positions at which the content still covers the viewport.
  Rect Travel() const;
  Vec2 Overshoot(Vec2 position) const;
  Vec2 Along(Vec2 vector) const;
  void Coast(float seconds);
  void RefreshThumb();

  bool dragging = false;
  Vec2 lastPosition;
  Vec2 pull;  // How far past the ends the finger is.
};

}  // namespace Lumo
