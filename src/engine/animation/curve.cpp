/*
 * Turns a time into a value in two steps: a curve finds the keys around the time, then the ease of
 * the later key shapes the way between them. Eased pins both ends to exactly 0 and 1, so the
 * formulas need not be exact there.
 */
#include "engine/animation/curve.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Lumo {
namespace {

float Power(float t, int exponent) { return exponent == 0 ? 1 : t * Power(t, exponent - 1); }
float Out(float t, int exponent) { return 1 - Power(1 - t, exponent); }
float InOut(float t, int exponent) {
  return t < 0.5f ? Power(2 * t, exponent) / 2 : (1 + Out(2 * t - 1, exponent)) / 2;
}

// Dips below 0 first, to about -0.1 near t = 0.42, so callers must interpolate without clamping.
float Back(float t) {
  constexpr float Overshoot = 1.70158f;
  return t * t * ((Overshoot + 1) * t - Overshoot);
}

// Four arcs, each a quarter as high as the one before.
float Bounce(float t) {
  // Scaled so that the first arc lands at x = 1, where t is about 0.36.
  const float x = t * 2.75f;
  if (x < 1) return x * x;
  if (x < 2) return Power(x - 1.5f, 2) + 0.75f;
  if (x < 2.5f) return Power(x - 2.25f, 2) + 0.9375f;
  return Power(x - 2.625f, 2) + 0.984375f;
}

}  // namespace

float Eased(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return Power(t, 2);
    case Ease::OutQuad:
      return Out(t, 2);
    case Ease::InOutQuad:
      return InOut(t, 2);
    case Ease::InCubic:
      return Power(t, 3);
    case Ease::OutCubic:
      return Out(t, 3);
    case Ease::InOutCubic:
      return InOut(t, 3);
    case Ease::OutQuint:
      return Out(t, 5);
    case Ease::OutCirc:
      return std::sqrt(Out(t, 2));
    case Ease::InOutSine:
      return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InBack:
      return Back(t);
    case Ease::OutBack:
      return 1 - Back(1 - t);
    case Ease::OutBounce:
      return Bounce(t);
    case Ease::Step:
      return 0;
  }
  return t;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys.empty()) return 0;
  // Strictly later, so a key counts as reached at its own time and the divisor below stays above
  // 0. Of keys with equal times, the last one wins.
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  return std::lerp(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace Lumo
