// Buttons, toggles and sliders. Toggles and sliders notify at once when code changes them, and only on a real change.
#pragma once

#include <vector>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace Lumo {

class Graphic;

// A control that is not interactable still catches the pointer, and is drawn dimmed with everything under it.
class UiControl : public Component {
 public:
  bool interactable = true;
  Color disabledTint = {0.55f, 0.55f, 0.55f, 1};
  Ref<Graphic> targetGraphic;

  // Also looks at the groups above.
  bool IsInteractable() const;

 protected:
  void CopyStateFrom(const Component& original) override;
};

class UiButton : public UiControl, public ClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(const PointerEvent& event) override;
};

class UiToggleGroup;

class UiToggle : public UiControl, public ClickHandler {
 public:
  Event<bool> onValueChanged;
  // A tap, after any change it made: for sounds that code must not cause.
  Event<> onClick;

  bool IsOn() const { return on; }
  void SetOn(bool value) { Change(value, true); }
  void SetOnSilently(bool value) { Change(value, false); }

  // Without a group of its own, a toggle joins the nearest group above it when it is created.
  Ref<UiToggleGroup> Group() const { return group; }
  void SetGroup(const Ref<UiToggleGroup>& value);
  // Objects that are active only while the toggle is on, or off.
  void ShowWhen(bool state, const Ref<SceneObject>& look);

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  void Change(bool value, bool notify);
  void RefreshLooks();

  bool on = false;
  Ref<UiToggleGroup> group;
  std::vector<std::pair<bool, Ref<SceneObject>>> looks;
};

// At most one of its toggles is on. The one going off is reported before the one going on.
class UiToggleGroup : public Component {
 public:
  // While false, the toggle that is on cannot be switched off by itself.
  bool allowSwitchOff = false;

  std::vector<Ref<UiToggle>> Toggles() const;
  Ref<UiToggle> ActiveToggle() const;
  void SetAllTogglesOff();

 private:
  friend class UiToggle;
  std::vector<Ref<UiToggle>> toggles;
};

// A value along the object's width. It is a gauge when it is not interactable and its disabledTint is white.
class UiSlider : public UiControl, public PressHandler, public DragHandler {
 public:
  Event<float> onValueChanged;
  bool wholeNumbers = false;
  // Both are moved by their horizontal anchors.
  Ref<SceneObject> fill;
  Ref<SceneObject> handle;

  float Value() const { return value; }
  void SetValue(float wanted) { Change(wanted, true); }
  void SetValueSilently(float wanted) { Change(wanted, false); }
  float MinValue() const { return min; }
  float MaxValue() const { return max; }
  void SetRange(float minValue, float maxValue);
  float NormalizedValue() const;

  void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
  void OnDrag(const PointerEvent& event) override;

 protected:
  void OnEnable() override { RefreshLooks(); }

 private:
  void Change(float wanted, bool notify);
  void RefreshLooks();

  float value = 0;
  float min = 0;
  float max = 1;
};

}  // namespace Lumo
