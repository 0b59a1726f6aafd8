// Small components that turn swipes, clicks, time and state changes into events.
#pragma once

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Lumo {

class SwipeEventer : public Component, public DragHandler, public ClickHandler {
 public:
  // A swipe must pass the threshold, a share of the object's size, on every enabled axis.
  bool isVertical = true;
  float verticalThreshold = 0.25f;
  bool isHorizontal = true;
  float horizontalThreshold = 0.25f;
  float timeOut = 0.5f;
  Event<Vec2> OnSwipe;
  Event<> OnClick;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override { isPointerTracking = isSwipe = false; }
  void OnPointerClick(const PointerEvent& event) override;

 private:
  std::optional<Vec2> IsSwipe(const PointerEvent& event) const;

  bool isPointerTracking = false;
  bool isSwipe = false;
  Vec2 startPos;
  float startTime = 0;
};

// While it loops, it fires on every frame past `eventTime` until a handler calls ResetTime or Stop.
class TimeEventer : public Component {
 public:
  bool playOnAwake = false;
  bool isLoop = true;
  float eventTime = 1;
  Event<> OnTime;

  void Play() { SetEnabled(true); }
  void Pause() { SetEnabled(false); }
  void Stop();
  void ResetTime() { currentTime = 0; }

 protected:
  void OnCreate() override { SetEnabled(playOnAwake); }

 private:
  void OnFrame() override;

  float currentTime = 0;
};

class ClickEventer : public Component, public ClickHandler {
 public:
  Event<> OnClick;

  void OnPointerClick(const PointerEvent& event) override { OnClick(); }
};

// Sounds when a drop-down list opens, and when one of its entries is clicked.
class DropDownSE : public Component, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;
};

// Splits the changes of the toggle on its object in two.
class ToggleSeparationEvent : public Component {
 public:
  Event<> onChangeValueIsOn;
  Event<> onChangeValueIsOff;

 protected:
  void OnCreate() override;

 private:
  void OnChangeToggle(bool isOn) { isOn ? onChangeValueIsOn() : onChangeValueIsOff(); }
};

class ActiveEventDispacher : public Component {
 public:
  Event<> onEnabled;
  Event<> onDisabled;

 protected:
  void OnEnable() override { onEnabled(); }
  void OnDisable() override { onDisabled(); }
};

}  // namespace Lumo
