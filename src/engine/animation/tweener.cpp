/*
 * Plays tween components: Advance moves a factor between 0 and 1, and the derived class's Apply
 * shows the value there. Moving, Fading and the like only return a step, which adds and configures
 * the component when run on an object. Factor and direction persist between calls, so Play goes on
 * from where the tween stands.
 */
#include "engine/animation/tweener.h"

#include <algorithm>
#include <cmath>

namespace Lumo {
namespace {

template <class T, class V>
Callback<void(SceneObject&)> Adding(V from, V to, float seconds, TweenOptions options) {
  return Unowned([=](SceneObject& object) {
    const Ref<T> tween = object.AddComponent<T>();
    tween->from = from;
    tween->to = to;
    tween->Configure(seconds, options);
  });
}

}  // namespace

void Tweener::Configure(float seconds, const TweenOptions& options) {
  duration = seconds;
  animationCurve = options.curve;
  delay = options.delay;
  style = options.style;
  ignoreTimeScale = options.ignoreTimeScale;
  if (options.onFinished) onFinished.Add(options.onFinished);
  configured = true;
  SetEnabled(!options.manual);
}

void Tweener::OnCreate() {
  // An unconfigured component must not force its default values onto the object.
  if (configured) Apply();
}

void Tweener::Play(bool forward) {
  direction = forward ? 1 : -1;
  Apply();
  SetEnabled(true);
}

void Tweener::Restart() {
  ResetToBeginning();
  PlayForward();
}

void Tweener::SetTweenFactor(float value) {
  factor = Clamp01(value);
  // Makes the next play, such as the one in Restart, wait the whole delay again.
  waited = 0;
  Apply();
}

void Tweener::Advance(float seconds) {
  if (waited < delay) {
    waited += seconds;
    if (waited < delay) return;
    // Only time beyond the delay counts: delay 0.5, waited 0.4 and a frame of 0.2 leave 0.1 to
    // play.
    seconds = waited - delay;
  }
  factor += direction * (duration > 0 ? seconds / duration : 1);
  const bool reachedEnd = direction > 0 ? factor >= 1 : factor <= 0;
  // Carries the excess over: 1.25 becomes 0.25, and in reverse -0.25 becomes 0.75.
  if (reachedEnd && style == TweenStyle::Loop) factor -= std::floor(factor);
  if (reachedEnd && style == TweenStyle::PingPong) {
    // Reflects the excess at the end: 1.25 becomes 0.75. The clamp below catches frames longer
    // than a whole pass.
    factor = direction > 0 ? 2 - factor : -factor;
    direction = -direction;
  }
  factor = Clamp01(factor);
  Apply();
  if (reachedEnd && style == TweenStyle::Once) {
    SetEnabled(false);
    onFinished();
  }
}

Callback<void(SceneObject&)> Moving(Vec2 from, Vec2 to, float seconds, TweenOptions options) {
  return Adding<TweenPosition>(from, to, seconds, std::move(options));
}

Callback<void(SceneObject&)> Scaling(float from, float to, float seconds, TweenOptions options) {
  return Stretching({from, from}, {to, to}, seconds, std::move(options));
}

Callback<void(SceneObject&)> Stretching(Vec2 from, Vec2 to, float seconds, TweenOptions options) {
  return Adding<TweenScale>(Vec3::From(from, 1), Vec3::From(to, 1), seconds, std::move(options));
}

Callback<void(SceneObject&)> Turning(float fromDegrees, float toDegrees, float seconds, TweenOptions options) {
  // Sets the x and y angles to 0 throughout.
  return Adding<TweenRotation>(Vec3{0, 0, fromDegrees}, Vec3{0, 0, toDegrees}, seconds, std::move(options));
}

Callback<void(SceneObject&)> Fading(float from, float to, float seconds, TweenOptions options) {
  return Adding<TweenAlpha>(from, to, seconds, std::move(options));
}

Callback<void(SceneObject&)> Tinting(Color from, Color to, float seconds, TweenOptions options) {
  return Adding<TweenColor>(from, to, seconds, std::move(options));
}

}  // namespace Lumo
