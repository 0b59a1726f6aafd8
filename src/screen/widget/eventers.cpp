/*
 * Measures drags and time and passes the results on as events or sounds. A drag is tracked from
 * OnBeginDrag until it counts as a swipe, runs out of time or ends.
 */
#include "screen/widget/eventers.h"

#include <cmath>

#include "engine/scene/host.h"
#include "engine/ui/controls.h"
#include "screen/ui_sound.h"

namespace Lumo {

void SwipeEventer::OnBeginDrag(const PointerEvent& event) {
  isPointerTracking = true;
  startTime = Time::Now();
  startPos = Screen::ToUnits(event.pressPosition);
}

std::optional<Vec2> SwipeEventer::IsSwipe(const PointerEvent& event) const {
  const Vec2 moved = Screen::ToUnits(event.position) - startPos;
  const Vec2 size = Object()->Size();
  // Moving 30 units across an object 100 wide gives 0.3, which passes the default 0.25. A disabled
  // axis reports 0 and is not tested.
  const Vec2 swipe = {isHorizontal ? moved.x / size.x : 0, isVertical ? moved.y / size.y : 0};
  const bool passed = (!isHorizontal || std::abs(swipe.x) >= horizontalThreshold) &&
                      (!isVertical || std::abs(swipe.y) >= verticalThreshold);
  return passed ? std::optional(swipe) : std::nullopt;
}

void SwipeEventer::OnDrag(const PointerEvent& event) {
  if (!isPointerTracking) return;
  const std::optional<Vec2> swipe = IsSwipe(event);
  // Tracking ends with the first swipe, so one drag fires OnSwipe at most once.
  isPointerTracking = !swipe && Time::Now() - startTime < timeOut;
  if (!swipe) return;
  isSwipe = true;
  OnSwipe(*swipe);
}

void SwipeEventer::OnPointerClick(const PointerEvent&) {
  // OnEndDrag clears isSwipe, so a swipe holds back its click only if the click arrives before the
  // drag ends.
  if (!isSwipe) OnClick();
}

void TimeEventer::Stop() {
  Pause();
  ResetTime();
}

void TimeEventer::OnFrame() {
  currentTime += Time::Delta();
  if (currentTime < eventTime) return;
  OnTime();
  if (!isLoop) Stop();
}

void DropDownSE::OnCreate() { UiSound::PlayConfirm(); }

void DropDownSE::OnPointerClick(const PointerEvent&) { UiSound::PlayConfirm(); }

void ToggleSeparationEvent::OnCreate() {
  GetComponent<UiToggle>()->onValueChanged.Add(Method(this, &ToggleSeparationEvent::OnChangeToggle));
}

}  // namespace Lumo
