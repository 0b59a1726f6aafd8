// The pointer acts like one finger. The topmost object that catches it gets an event, which bubbles up to the first
// object with an enabled handler of that kind and reaches all such components there. A component takes part by also
// deriving from one of the handler interfaces. Press: enter, down. Release: up, click, end of drag, exit.
#pragma once

#include <string>

#include "base/lifetime.h"
#include "base/math.h"

namespace Lumo {

class SceneObject;

// Positions are screen points. Screen::ToUnits and SceneObject::WorldToLocal take them into a canvas.
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
  Vec2 delta;
  Ref<SceneObject> hit;
  bool dragging = false;

  Vec2 LocalPosition(const SceneObject& object) const;
};

struct PointerHandler {
  virtual ~PointerHandler() = default;
};

struct PressHandler : virtual PointerHandler {
  virtual void OnPointerDown(const PointerEvent& event) {}
  virtual void OnPointerUp(const PointerEvent& event) {}
};

// A drag that another object takes cancels the click.
struct ClickHandler : virtual PointerHandler {
  virtual void OnPointerClick(const PointerEvent& event) = 0;
};

struct HoverHandler : virtual PointerHandler {
  virtual void OnPointerEnter(const PointerEvent& event) {}
  virtual void OnPointerExit(const PointerEvent& event) {}
};

struct DragHandler : virtual PointerHandler {
  // On the press, before any movement.
  virtual void OnPotentialDrag(const PointerEvent& event) {}
  virtual void OnBeginDrag(const PointerEvent& event) {}
  virtual void OnDrag(const PointerEvent& event) {}
  virtual void OnEndDrag(const PointerEvent& event) {}
};

struct WheelHandler : virtual PointerHandler {
  // Positive notches scroll toward the start.
  virtual void OnWheel(float notches) = 0;
};

// Lets the pointer through parts of its object's rectangle.
struct HitFilter : virtual PointerHandler {
  virtual bool IsHit(Vec2 screenPoint) = 0;
};

namespace Pointer {

// For code that watches the finger without being hit. The "was" tests hold for one frame.
Vec2 Position();
bool IsDown();
bool WasPressed();
bool WasReleased();
// While off, no events are delivered.
void SetEnabled(bool enabled);
bool IsEnabled();
Ref<SceneObject> HitTest(Vec2 screenPoint);

// From the window or lumo-drive; delivered in the next frame.
void Press(Vec2 screenPoint);
void Move(Vec2 screenPoint);
void Release(Vec2 screenPoint);
void Wheel(Vec2 screenPoint, float notches);
void Dispatch();

}  // namespace Pointer

}  // namespace Lumo
