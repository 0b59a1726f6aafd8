/*
 * Wipes the screen by changing FadeImage's Range a little each frame, which Paint turns into a
 * solid band with a soft front. The FadeIn and FadeOut forms all end in Wipe, with a target of 1
 * or 0.
 */
#include "screen/overlay/fade.h"

#include "engine/render/painter.h"
#include "engine/scene/host.h"

namespace Lumo {

void FadeImage::Paint(Painter& painter, Rect rect) const {
  if (Range <= 0) return;
  constexpr float kSoftEdge = 0.25f;
  // The point that is `along` the way from the edge that the cover grows from, on one side or the other.
  const auto point = [&](float along, float side) {
    const float share = TexId == FromRight || TexId == FromTop ? 1 - along : along;
    return rect.Min() + rect.Size() * (TexId == FromTop || TexId == FromBottom ? Vec2{side, share} : Vec2{share, side});
  };
  const auto band = [&](float from, float to, Color end) {
    painter.Draw(nullptr, {.corners = {point(from, 0), point(from, 1), point(to, 1), point(to, 0)},
                           .colors = {Color(), Color(), end, end}});
  };
  // The front runs a quarter past the far edge so that the solid part can reach it. At Range 0.5
  // the cover is solid up to 0.375 and clear from 0.625; at 1 it is solid up to 1.
  const float front = Range * (1 + kSoftEdge);
  band(-kSoftEdge, front - kSoftEdge, Color());
  band(front - kSoftEdge, front, Color().WithAlpha(0));
}

RoutineHandle Fade::FadeIn(float time, Color color, Callback<> action, int TexId) {
  StopAllRoutines();
  return StartRoutine(Wipe(1, time, color, std::move(action), TexId));
}

RoutineHandle Fade::FadeIn(float time, Color color, int TexId) {
  isTransition = true;
  return FadeIn(time, color, nullptr, TexId);
}

RoutineHandle Fade::FadeOut(float time, Color color, Callback<> action, int TexId) {
  StopAllRoutines();
  return StartRoutine(Wipe(0, time, color, std::move(action), TexId));
}

RoutineHandle Fade::FadeOut(float time, Color color, int TexId) {
  isTransition = true;
  return FadeOut(time, color, nullptr, TexId);
}

RoutineHandle Fade::FadeClear() {
  isTransition = true;
  return StartRoutine(Clear());
}

Routine Fade::Wipe(float target, float time, Color color, Callback<> action, int TexId) {
  fade->TexId = TexId;
  fade->color = color;
  const float start = Time::Now();
  while (Time::Now() - start < time) {
    fade->Range = Lerp(1 - target, target, (Time::Now() - start) / time);
    co_await EndOfFrame();
  }
  // The loop can stop short of the target, and does not run at all for a time of 0, so the end
  // value is set here.
  fade->Range = target;
  // Cleared before the action runs, so that a fade which the action starts keeps the flag it sets.
  isTransition = false;
  action();
}

Routine Fade::Clear() {
  fade->Range = 0;
  co_await EndOfFrame();
  isTransition = false;
}

}  // namespace Lumo
