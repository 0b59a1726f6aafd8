/*
 * Moves content inside a viewport by drag, wheel, inertia and spring. Travel gives the range of
 * positions that keep the viewport covered, and Overshoot how far a position lies outside it, by
 * which drag, wheel and coasting correct themselves. Each late frame coasts or samples the drag's
 * velocity, then updates the thumb and reports a changed position. The position getter and setters
 * need content to be set.
 */
#include "engine/ui/ui_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/host.h"

namespace Lumo {
namespace {

constexpr float kWheelStep = 80;
constexpr float kRubberBand = 0.4f;  // How much of a pull past the end shows.
constexpr float kSpringRate = 14;    // Per second.
constexpr float kRestingSpeed = 4;

float Share(float value, float start, float length) { return length > 0 ? (value - start) / length : 0; }

}  // namespace

Vec2 UiScroll::Along(Vec2 vector) const { return {horizontal ? vector.x : 0, vertical ? vector.y : 0}; }

Rect UiScroll::Travel() const {
  const Rect view = Object()->LocalRect();
  const Vec2 size = content->Size() * content->LocalScale().XY();
  const Vec2 corner = Object()->WorldToLocal(content->LocalToWorld(Vec3::From(content->LocalRect().Min()))).XY();
  const Vec2 slack = {std::max(0.f, size.x - view.width), std::max(0.f, size.y - view.height)};
  // Content smaller than the viewport rests where its pivot puts it.
  const Vec2 spare = Vec2{std::max(0.f, view.width - size.x), std::max(0.f, view.height - size.y)} * content->Pivot();
  // Position and corner move together, so the range does not depend on where the content is now.
  // With a viewport 400 high and content 1000 high the slack is 600: the bottoms meet at the
  // highest y, the tops 600 lower.
  const Vec2 highest = content->AnchoredPosition() + view.Min() + spare - corner;
  return {highest.x - slack.x, highest.y - slack.y, slack.x, slack.y};
}

Vec2 UiScroll::Overshoot(Vec2 position) const {
  if (movement == Movement::Unrestricted) return {};
  const Rect travel = Travel();
  const Vec2 past =
      Along(position - Vec2{Clamp(position.x, travel.x, travel.Max().x), Clamp(position.y, travel.y, travel.Max().y)});
  return past.Length() > 0.01f ? past : Vec2();
}

Vec2 UiScroll::NormalizedPosition() const {
  const Rect travel = Travel();
  const Vec2 position = content->AnchoredPosition();
  // The lowest y shows the top and gives 1, the highest gives 0. Without slack the result is (0,
  // 1).
  return {-Share(position.x, travel.Max().x, travel.width), 1 - Share(position.y, travel.y, travel.height)};
}

void UiScroll::SetNormalizedPosition(Vec2 position) {
  SetHorizontalPosition(position.x);
  SetVerticalPosition(position.y);
}

void UiScroll::SetVerticalPosition(float position) {
  const Rect travel = Travel();
  if (vertical)
    content->SetAnchoredPosition({content->AnchoredPosition().x, travel.Max().y - position * travel.height});
  velocity.y = 0;
}

void UiScroll::SetHorizontalPosition(float position) {
  const Rect travel = Travel();
  if (horizontal)
    content->SetAnchoredPosition({travel.Max().x - position * travel.width, content->AnchoredPosition().y});
  velocity.x = 0;
}

void UiScroll::OnPotentialDrag(const PointerEvent&) { StopMovement(); }

void UiScroll::OnBeginDrag(const PointerEvent&) {
  if (!content) return;
  dragging = true;
  // Undoes the rubber band: content caught 40 past its end counts as pulled by 100, so the first
  // step does not make it jump.
  pull = Overshoot(content->AnchoredPosition()) / kRubberBand;
}

// By steps and not from the press, because a list may move its content while it is being dragged.
void UiScroll::OnDrag(const PointerEvent& event) {
  if (!dragging || !content) return;
  const PointerEvent before{.position = event.position - event.delta};
  const Vec2 step = Along(event.LocalPosition(*Object()) - before.LocalPosition(*Object()));
  const Vec2 position = content->AnchoredPosition();
  // Swaps the shown overshoot for the full pull before adding the step: a pull of 100 and a step
  // of 10 give 110, shown as 44.
  const Vec2 wanted = position - Overshoot(position) + pull + step;
  const Vec2 past = Overshoot(wanted);
  pull = movement == Movement::Elastic ? past : Vec2();
  content->SetAnchoredPosition(wanted - past + pull * kRubberBand);
}

void UiScroll::OnEndDrag(const PointerEvent&) { dragging = false; }

void UiScroll::OnWheel(float notches) {
  if (!content) return;
  const Vec2 wanted = content->AnchoredPosition() + (vertical ? Vec2{0, -notches} : Along({notches, 0})) * kWheelStep;
  content->SetAnchoredPosition(wanted - Overshoot(wanted));
  StopMovement();
}

void UiScroll::OnDisable() {
  // Left set, this would keep Coast from running once the view is enabled again.
  dragging = false;
  StopMovement();
}

void UiScroll::OnLateFrame() {
  const float seconds = Time::UnscaledDelta();
  if (!content || seconds <= 0) return;
  if (!dragging) {
    Coast(seconds);
  } else if (inertia) {
    // Needs the last frame's position, so it runs before the exchange below. At 60 frames a second
    // a new sample weighs a quarter.
    velocity = Lerp(velocity, (content->AnchoredPosition() - lastPosition) / seconds, seconds * 15);
  }
  RefreshThumb();
  const Vec2 position = content->AnchoredPosition();
  if (std::exchange(lastPosition, position) != position) onValueChanged(NormalizedPosition());
}

void UiScroll::Coast(float seconds) {
  velocity = Along(velocity) * std::pow(decelerationRate, seconds);
  if (!inertia || velocity.Length() < kRestingSpeed) StopMovement();
  const Vec2 position = content->AnchoredPosition() + velocity * seconds;
  const Vec2 past = Overshoot(position);
  // At 60 frames a second a spring keeps about 0.79 of the overshoot, so 100 becomes 79; without
  // one the content goes straight to its end.
  const float kept = movement == Movement::Elastic && past.Length() > 0.5f ? std::exp(-kSpringRate * seconds) : 0;
  velocity = {past.x != 0 ? velocity.x * kept / 2 : velocity.x, past.y != 0 ? velocity.y * kept / 2 : velocity.y};
  content->SetAnchoredPosition(position - past * (1 - kept));
}

void UiScroll::RefreshThumb() {
  if (!thumb) return;
  const float Vec2::* axis = vertical ? &Vec2::y : &Vec2::x;
  const float slack = Travel().Size().*axis;
  if (thumb->Parent() != Object()) thumb->Parent()->SetActive(slack > 1);
  if (slack <= 1) return;
  // A viewport of 400 with a slack of 600 gives a thumb 0.4 long that starts between 0 and 0.6.
  const float length = std::max(0.08f, Object()->Size().*axis / (Object()->Size().*axis + slack));
  const float start = Clamp01(NormalizedPosition().*axis) * (1 - length);
  thumb->SetAnchors(vertical ? Vec2{0, start} : Vec2{start, 0},
                    vertical ? Vec2{1, start + length} : Vec2{start + length, 1});
}

}  // namespace Lumo
