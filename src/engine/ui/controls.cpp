/*
 * Turns pointer events and calls from code into changes of buttons, toggles and sliders. Toggles
 * and sliders each pass their changes through one Change function, which applies the rules,
 * updates the looks and then notifies if asked to.
 */
#include "engine/ui/controls.h"

#include <cmath>

#include "base/seq.h"
#include "engine/render/graphic.h"

namespace Lumo {

bool UiControl::IsInteractable() const {
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    // One disabled group anywhere above is enough; a group that is not enabled itself has no say.
    const UiGroup* group = object->FindInterface<UiGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return interactable;
}

void UiControl::CopyStateFrom(const Component& original) {
  interactable = static_cast<const UiControl&>(original).interactable;
}

void UiButton::OnPointerClick(const PointerEvent&) {
  if (IsInteractable()) onClick();
}

void UiToggle::OnCreate() {
  if (!group) SetGroup(Object()->GetComponentInParent<UiToggleGroup>());
}

void UiToggle::SetGroup(const Ref<UiToggleGroup>& value) {
  // Leaving the old group first and pushing once keeps a toggle from being listed twice. Toggles()
  // drops the null entries on the way.
  if (group) seq::Remove(group->toggles, this);
  group = value;
  if (!group) return;
  group->toggles = group->Toggles();
  group->toggles.push_back(this);
}

void UiToggle::ShowWhen(bool state, const Ref<SceneObject>& look) {
  looks.emplace_back(state, look);
  RefreshLooks();
}

void UiToggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  SetOn(!on);
  onClick();
}

void UiToggle::Change(bool value, bool notify) {
  if (on == value) return;
  const auto isAnotherOn = [this](const Ref<UiToggle>& other) { return other && other != this && other->on; };
  const std::vector<Ref<UiToggle>> others =
      group ? seq::Where(group->toggles, isAnotherOn) : std::vector<Ref<UiToggle>>();
  // An inactive toggle may go off even when it is the last one on.
  const bool mustStayOn = group && !group->allowSwitchOff && others.empty() && Object()->IsActiveInHierarchy();
  if (!value && mustStayOn) return;
  // Set before the others are switched off: each of them then finds this one on, so mustStayOn
  // does not stop it.
  on = value;
  RefreshLooks();
  for (const Ref<UiToggle>& other : others) {
    if (value && other) other->Change(false, notify);
  }
  if (notify) onValueChanged(value);
}

void UiToggle::RefreshLooks() {
  // Walks a copy, since SetActive may run code that adds a look.
  for (const auto& [state, look] : std::vector(looks)) {
    if (look) look->SetActive(state == on);
  }
}

std::vector<Ref<UiToggle>> UiToggleGroup::Toggles() const {
  return seq::Where(toggles, [](const Ref<UiToggle>& toggle) { return toggle != nullptr; });
}

Ref<UiToggle> UiToggleGroup::ActiveToggle() const {
  return seq::Find(toggles, [](const Ref<UiToggle>& toggle) { return toggle && toggle->IsOn(); });
}

void UiToggleGroup::SetAllTogglesOff() {
  // Lifted for the loop, or the last toggle that is on would refuse to go off.
  const bool allowed = std::exchange(allowSwitchOff, true);
  for (const Ref<UiToggle>& toggle : Toggles()) {
    if (toggle) toggle->SetOn(false);
  }
  allowSwitchOff = allowed;
}

void UiSlider::SetRange(float minValue, float maxValue) {
  min = minValue;
  max = maxValue;
  // Clamps the value to the new range, and moves the looks even if the value stays.
  SetValue(value);
}

float UiSlider::NormalizedValue() const { return max > min ? Clamp01((value - min) / (max - min)) : 0; }

void UiSlider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const SceneObject& track = handle && handle->Parent() ? *handle->Parent() : *Object();
  const Rect rect = track.LocalRect();
  // With a range of 0 to 10 and a track from x = -50 with width 200, a pointer at 0 gives a share
  // of 0.25 and a value of 2.5.
  if (rect.width > 0) SetValue(Lerp(min, max, (event.LocalPosition(track).x - rect.x) / rect.width));
}

void UiSlider::Change(float wanted, bool notify) {
  // NaN becomes the minimum; kept, it would differ from itself and notify every time. Rounding
  // comes before clamping, so a limit that is not whole can still be the result.
  wanted = std::isnan(wanted) ? min : Clamp(wholeNumbers ? std::nearbyint(wanted) : wanted, min, max);
  const bool changed = std::exchange(value, wanted) != wanted;
  RefreshLooks();
  if (changed && notify) onValueChanged(value);
}

void UiSlider::RefreshLooks() {
  const float share = NormalizedValue();
  if (fill) fill->SetAnchors({0, fill->AnchorMin().y}, {share, fill->AnchorMax().y});
  if (handle) handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace Lumo
