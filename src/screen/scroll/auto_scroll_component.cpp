/*
 * Compares world rectangles to find the scroll position that brings an element into view, then
 * eases the view there frame by frame. Nothing moves when the element is in view already or the
 * content has no room to scroll. A new scroll stops the one under way.
 */
#include "screen/scroll/auto_scroll_component.h"

#include <optional>

#include "core/debug.h"
#include "engine/animation/curve.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_scroll.h"

namespace Lumo {
namespace {

// The normalised position that shows the element along one axis, unless it is in view already.
std::optional<float> PositionShowing(Rect element, Rect viewport, Rect content, float Vec2::* axis) {
  const float travel = content.Size().*axis - viewport.Size().*axis;
  if (travel <= 0) return std::nullopt;
  // Position 0 lines up the low edges of content and viewport, 1 the high ones. With content of
  // 1000 in a viewport of 400 the travel is 600, so an element that begins 150 into the content
  // gives 0.25.
  if (element.Min().*axis < viewport.Min().*axis) return (element.Min() - content.Min()).*axis / travel;
  if (element.Max().*axis > viewport.Max().*axis)
    return (element.Max() - content.Min() - viewport.Size()).*axis / travel;
  return std::nullopt;
}

}  // namespace

void AutoScrollComponent::AutoScroll() {
  if (!parentScrollRect) return Debug::LogError("ParentScrollRect設定してない！！");
  const Rect element = (rectTransform ? *rectTransform : *Object()).WorldRect();
  const Rect viewport = parentScrollRect->Object()->WorldRect();
  const Rect content = parentScrollRect->content->WorldRect();
  for (const bool isHorizontal : {true, false}) {
    if (!(isHorizontal ? parentScrollRect->horizontal : parentScrollRect->vertical)) continue;
    if (const auto position = PositionShowing(element, viewport, content, isHorizontal ? &Vec2::x : &Vec2::y))
      StartScroll(isHorizontal, *position, scrollTime);
  }
}

void AutoScrollComponent::StartScroll(bool isHorizontal, float normalizedPos, float seconds) {
  scrolling.Stop();
  scrolling = StartRoutine(Scroll(isHorizontal, normalizedPos, seconds));
}

Routine AutoScrollComponent::Scroll(bool isHorizontal, float normalizedPos, float seconds) {
  const Vec2 start = parentScrollRect->NormalizedPosition();
  // Unscaled time keeps the scroll going while game time is halted. The clock starts at one delta,
  // so the first pass moves already.
  for (float clock = Time::UnscaledDelta();; clock += Time::UnscaledDelta()) {
    const float share = Eased(Ease::OutQuad, seconds > 0 ? clock / seconds : 1);
    if (isHorizontal) {
      parentScrollRect->SetHorizontalPosition(Lerp(start.x, normalizedPos, share));
    } else {
      parentScrollRect->SetVerticalPosition(Lerp(start.y, normalizedPos, share));
    }
    // Tested after the move, so a duration of 0 still sets the end position once.
    if (clock >= seconds) co_return;
    co_await NextFrame();
  }
}

}  // namespace Lumo
