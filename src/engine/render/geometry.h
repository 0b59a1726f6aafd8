// Corners, bounds and overlaps of rectangles.
#pragma once

#include <algorithm>
#include <array>

#include "base/math.h"

namespace Lumo {

// Bottom left, top left, top right, bottom right.
inline std::array<Vec2, 4> Corners(Rect rect) {
  return {rect.Min(), Vec2{rect.x, rect.Max().y}, rect.Max(), Vec2{rect.Max().x, rect.y}};
}

// The smallest rectangle around the points that `convert` makes of `points`.
template <class F>
Rect Bounds(const std::array<Vec2, 4>& points, F convert) {
  Vec2 low = convert(points[0]), high = low;
  for (Vec2 point : points) {
    point = convert(point);
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// Between four values in the order of Corners; `at` runs from (0, 0) to (1, 1).
template <class T>
T Bilinear(const std::array<T, 4>& corners, Vec2 at) {
  return Lerp(Lerp(corners[0], corners[3], at.x), Lerp(corners[1], corners[2], at.x), at.y);
}

inline Rect Overlap(Rect a, Rect b) {
  const Vec2 low = {std::max(a.x, b.x), std::max(a.y, b.y)};
  const Vec2 high = {std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
  return {low.x, low.y, std::max(0.f, high.x - low.x), std::max(0.f, high.y - low.y)};
}

inline bool HasArea(Rect rect) { return rect.width > 0 && rect.height > 0; }

// The smallest rectangle that holds both.
inline Rect Around(Rect a, Rect b) {
  const Vec2 low = {std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vec2 high = {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)};
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

inline bool Encloses(Rect outer, Rect inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.Max().x <= outer.Max().x && inner.Max().y <= outer.Max().y;
}

}  // namespace Lumo
