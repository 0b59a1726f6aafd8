// Free tweens and sequences, started from code. One starts in the frame's animation phase, takes its start value then,
// and ends with its target. It also runs while the target is inactive.
//
//   Tweens::Move(unit, goal, 0.5f).SetEase(Ease::Linear).OnComplete(Method(this, &Action::Strike));
//   Tweens::Sequence(this).AppendInterval(0.2f).Append(Tweens::Fade(cover, 1, 0.3f)).AppendCallback(done);
#pragma once

#include <memory>

#include "base/callback.h"
#include "base/math.h"
#include "engine/animation/curve.h"

namespace Lumo {

class SceneObject;
class UiImage;
struct TweenState;

// A handle: dropping it does not stop the tween, and the empty one ignores every call.
class Tween {
 public:
  enum class Loop { Restart, Yoyo };
  static constexpr int kEndless = -1;

  Tween() = default;
  Tween(std::nullptr_t) {}
  explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}
  explicit operator bool() const { return state != nullptr; }

  // Without this, the ease is OutQuad. Sequences have none.
  Tween SetEase(Ease ease) const;
  Tween SetDelay(float seconds) const;
  Tween SetLoops(int count, Loop kind = Loop::Restart) const;
  Tween IgnoreTimeScale(bool ignore = true) const;
  Tween OnComplete(Callback<> action) const;

  // For sequences. A step must be set up before it is added, and belongs to the sequence from then on.
  Tween Append(const Tween& step) const;
  // Starts together with the step appended last.
  Tween Join(const Tween& step) const;
  Tween Insert(float at, const Tween& step) const;
  Tween AppendInterval(float seconds) const;
  Tween AppendCallback(Callback<> action) const;
  Tween InsertCallback(float at, Callback<> action) const;

  bool IsPlaying() const;
  // With `complete` it first jumps to its end and runs the callbacks on the way.
  void Kill(bool complete = false) const;

 private:
  std::shared_ptr<TweenState> state;
};

namespace Tweens {

Tween Move(const Ref<SceneObject>& object, Vec3 worldPosition, float seconds);
Tween LocalMove(const Ref<SceneObject>& object, Vec3 position, float seconds);
Tween AnchoredMove(const Ref<SceneObject>& object, Vec2 position, float seconds);
Tween Scale(const Ref<SceneObject>& object, Vec3 scale, float seconds);
Tween Rotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds);
// See AlphaOf and ColorOf in animated.h.
Tween Fade(const Ref<SceneObject>& object, float alpha, float seconds);
Tween Tint(const Ref<SceneObject>& object, Color color, float seconds);
Tween Fill(const Ref<UiImage>& image, float amount, float seconds);
// One arc of that height.
Tween Jump(const Ref<SceneObject>& object, Vec3 worldPosition, float height, float seconds);
// Jolts the local position `vibrato` times a second, each time back across the centre give or take `randomness`
// degrees, and ends where it began.
Tween Shake(const Ref<SceneObject>& object, float seconds, Vec2 strength, int vibrato = 10, float randomness = 90,
            bool fadeOut = true);
// Any other number.
Tween To(const Ref<Lifetime>& target, float from, float to, float seconds, Callback<void(float)> set);

Tween Sequence(const Ref<Lifetime>& target);
Tween DelayedCall(float seconds, Callback<> action, bool ignoreTimeScale = false);

// These look at the tweens made for that target, except the steps of sequences.
bool IsTweening(const Ref<Lifetime>& target);
void Kill(const Ref<Lifetime>& target, bool complete = false);
void KillAll();

}  // namespace Tweens
}  // namespace Lumo
