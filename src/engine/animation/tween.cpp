/*
 * Keeps a list of running tweens and, in each animation phase, seeks them to their elapsed time.
 * Start puts a new state in the list, which shares ownership, so a tween runs on without its
 * handle. A property tween shows eased shares of the way through its setter. A sequence is a tween
 * whose steps are other tweens, which leave the list and are seeked by their parent instead.
 * Tweens that ended, were killed or lost their target are dropped after the pass.
 */
#include "engine/animation/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/random.h"
#include "engine/animation/animated.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_image.h"

namespace Lumo {
namespace {

constexpr float kForever = std::numeric_limits<float>::infinity();
// Sums of frame times fall just short of the round durations they should reach.
constexpr float kTolerance = 1e-4f;

}  // namespace

struct TweenState {
  using Setter = std::function<void(float share)>;
  struct Step {
    float at;
    std::shared_ptr<TweenState> tween;
  };

  bool IsLive() const { return !ended && !killed && targetLife.IsAlive(); }
  // An endless tween counts as one cycle here, and any count below 1 as one play.
  float Length() const { return delay + duration * static_cast<float>(std::max(loops, 1)); }

  // Shows the tween as it stands at a time counted from its start, delay included. With a duration
  // of 0.5 and three loops, time 1.2 falls in cycle 2, 0.2 into it, so progress is 0.4.
  void Seek(float time) {
    time -= delay;
    if (!IsLive() || time < -kTolerance) return;
    // Runs once, at the first seek past the delay. Later loops reuse the setter and so the same
    // start value.
    if (begin) set = std::exchange(begin, nullptr)();
    const bool isOver = loops != Tween::kEndless && time + kTolerance >= Length() - delay;
    const int reached = isOver ? std::max(loops - 1, 0) : duration > 0 ? ToInt(time / duration) : 0;
    if (std::exchange(cycle, reached) != reached) RewindSteps();

    // Infinity at the end makes the steps finish too, even one that the tolerance would leave just
    // short.
    const float within = isOver ? kForever : time - static_cast<float>(cycle) * duration;
    const float progress = isOver || duration <= 0 ? 1 : within / duration;
    if (set) set(Eased(ease, yoyo && cycle % 2 == 1 ? 1 - progress : progress));
    SeekSteps(within);
    // The setter or a step may have killed the tween or destroyed its target, and then onComplete
    // must not run. Setting ended first keeps a Kill with complete inside the callback from
    // running it again.
    if (isOver && IsLive()) {
      ended = true;
      onComplete();
    }
  }

  void SeekSteps(float time) {
    for (size_t i = 0; i < steps.size() && IsLive(); ++i) {
      // Copied, because a callback may insert steps and move the vector's storage during the seek.
      const Step step = steps[i];
      step.tween->Seek(std::min(time - step.at, step.tween->Length()));
    }
  }

  // Finishes the steps of the cycle just left, so callbacks not yet reached still run, then marks
  // them as not ended so that they can play again.
  void RewindSteps() {
    SeekSteps(kForever);
    for (const Step& step : steps) step.tween->ended = false;
  }

  const Lifetime* target = nullptr;
  Liveness targetLife;
  // Reads the start value, and gives the function that shows a share of the way.
  std::function<Setter()> begin;
  Setter set;
  Callback<> onComplete;
  std::vector<Step> steps;  // In order of their start.
  float lastAppendedAt = 0;
  float duration = 0;
  float delay = 0;
  float elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  int cycle = 0;
  bool yoyo = false;
  bool ignoreTimeScale = false;
  bool nested = false;
  bool ended = false;
  bool killed = false;
};

namespace {

std::vector<std::shared_ptr<TweenState>>& Running() {
  static std::vector<std::shared_ptr<TweenState>> running;
  return running;
}

void AdvanceAll() {
  // Works on a copy, as callbacks may start tweens and grow the list. Those first advance in the
  // next pass.
  const auto running = Running();
  for (const auto& tween : running) {
    if (tween->nested) continue;
    tween->elapsed += tween->ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    if (!RunLogged([&] { tween->Seek(tween->elapsed); })) tween->killed = true;
  }
  // A sequence shares ownership of its steps, so they can leave the list and live on.
  std::erase_if(Running(), [](const auto& tween) { return tween->nested || !tween->IsLive(); });
}

Tween Start(const Lifetime* target, float seconds, std::function<TweenState::Setter()> begin = nullptr) {
  // Static tokens register both listeners once, at the first tween, and hold them until the
  // program exits.
  [[maybe_unused]] static const ListenerToken advancing = Host::Animating().Add(&AdvanceAll);
  [[maybe_unused]] static const ListenerToken quitting = Host::Quitting().Add([] { Running().clear(); });
  auto state = std::make_shared<TweenState>();
  state->target = target;
  if (target) state->targetLife = target->Watch();
  state->duration = std::max(seconds, 0.f);
  state->begin = std::move(begin);
  Running().push_back(state);
  return Tween(state);
}

// Reads the start value when begin runs, not when the tween is made, so a later step of a sequence
// starts from where the earlier ones left the object. The interpolation is unclamped because
// InBack and OutBack leave the range from 0 to 1.
template <class T, class V, class Get, class Set>
Tween Property(const Ref<T>& target, V to, float seconds, Get get, Set set) {
  return Start(&*target, seconds, [=]() -> TweenState::Setter {
    return [=, from = V(std::invoke(get, *target))](float share) {
      std::invoke(set, *target, LerpUnclamped(from, to, share));
    };
  });
}

// Gives count + 1 points with zero at both ends. Fading with a count of 5 gives the four between
// them reaches of 1, 0.8, 0.6 and 0.4.
std::vector<Vec3> ShakeOffsets(int count, Vec2 strength, float randomness, bool fadeOut) {
  // Its own generator, so that a shake never changes the game's rolls.
  Random random(static_cast<uint64_t>(Time::FrameCount()));
  std::vector<Vec3> offsets(1);
  float degrees = random.Range(0.f, 360.f);
  for (int i = 0; i + 1 < count; ++i) {
    const float reach = fadeOut ? 1 - static_cast<float>(i) / static_cast<float>(count) : 1;
    const Vec2 direction = {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
    offsets.push_back(Vec3::From(direction * strength * reach));
    degrees += 180 + random.Range(-randomness, randomness);
  }
  offsets.emplace_back();
  return offsets;
}

std::vector<Tween> TweensOf(const Lifetime* target) {
  std::vector<Tween> found;
  for (const auto& tween : Running()) {
    // Delayed calls have a null target, so an empty reference must not match them.
    if (target && tween->target == target && !tween->nested && tween->IsLive()) found.emplace_back(tween);
  }
  return found;
}

}  // namespace

// The setters are const yet change the tween, since copies of a handle share one state.
Tween Tween::SetEase(Ease ease) const {
  if (state) state->ease = ease;
  return *this;
}

Tween Tween::SetDelay(float seconds) const {
  if (state) state->delay = seconds;
  return *this;
}

// With Yoyo an even count ends back at the start value.
Tween Tween::SetLoops(int count, Loop kind) const {
  if (!state) return *this;
  state->loops = count;
  state->yoyo = kind == Loop::Yoyo;
  return *this;
}

Tween Tween::IgnoreTimeScale(bool ignore) const {
  if (state) state->ignoreTimeScale = ignore;
  return *this;
}

Tween Tween::OnComplete(Callback<> action) const {
  if (state) state->onComplete = std::move(action);
  return *this;
}

// Remembers the present end of the sequence as the start of this step, so that Join can begin
// there too.
Tween Tween::Append(const Tween& step) const {
  if (state) state->lastAppendedAt = state->duration;
  return Join(step);
}

Tween Tween::Join(const Tween& step) const { return Insert(state ? state->lastAppendedAt : 0, step); }

Tween Tween::Insert(float at, const Tween& step) const {
  if (!state || !step) return *this;
  step.state->nested = true;
  // Steps with equal starts keep the order in which they were added, so their callbacks do too.
  state->steps.insert(std::ranges::upper_bound(state->steps, at, {}, &TweenState::Step::at), {at, step.state});
  // The length is read only here, so a delay or loop count set on the step later would not stretch
  // the sequence.
  state->duration = std::max(state->duration, at + step.state->Length());
  return *this;
}

Tween Tween::AppendInterval(float seconds) const { return Append(Start(nullptr, seconds)); }

Tween Tween::AppendCallback(Callback<> action) const { return Append(Tweens::DelayedCall(0, std::move(action))); }

Tween Tween::InsertCallback(float at, Callback<> action) const {
  return Insert(at, Tweens::DelayedCall(0, std::move(action)));
}

bool Tween::IsPlaying() const { return state && state->IsLive(); }

void Tween::Kill(bool complete) const {
  const std::shared_ptr<TweenState> tween = state;  // A callback may reassign this handle.
  if (!tween) return;
  // Infinity passes any delay left, so even a tween that has not begun is put at its end. An
  // endless one has no end and stops where it is.
  if (complete && tween->loops != kEndless) tween->Seek(kForever);
  tween->killed = true;
}

namespace Tweens {

Tween Move(const Ref<SceneObject>& object, Vec3 worldPosition, float seconds) {
  return Property(object, worldPosition, seconds, &SceneObject::WorldPosition, &SceneObject::SetWorldPosition);
}

Tween LocalMove(const Ref<SceneObject>& object, Vec3 position, float seconds) {
  return Property(object, position, seconds, &SceneObject::LocalPosition, &SceneObject::SetLocalPosition);
}

Tween AnchoredMove(const Ref<SceneObject>& object, Vec2 position, float seconds) {
  return Property(object, position, seconds, &SceneObject::AnchoredPosition, &SceneObject::SetAnchoredPosition);
}

Tween Scale(const Ref<SceneObject>& object, Vec3 scale, float seconds) {
  return Property(object, scale, seconds, &SceneObject::LocalScale, &SceneObject::SetLocalScale);
}

Tween Rotate(const Ref<SceneObject>& object, Vec3 degrees, float seconds) {
  return Property(object, degrees, seconds, &SceneObject::LocalRotation, &SceneObject::SetLocalRotation);
}

Tween Fade(const Ref<SceneObject>& object, float alpha, float seconds) {
  return Property(object, alpha, seconds, &AlphaOf, &SetAlphaOf);
}

Tween Tint(const Ref<SceneObject>& object, Color color, float seconds) {
  return Property(object, color, seconds, &ColorOf, [](SceneObject& target, Color value) { ColorOf(target) = value; });
}

Tween Fill(const Ref<UiImage>& image, float amount, float seconds) {
  return Property(image, amount, seconds, &UiImage::fillAmount,
                  [](UiImage& target, float value) { target.fillAmount = value; });
}

Tween Jump(const Ref<SceneObject>& object, Vec3 worldPosition, float height, float seconds) {
  return Start(&*object, seconds, [=]() -> TweenState::Setter {
    return [=, from = object->WorldPosition()](float share) {
      // Peaks at the full height halfway: height 2 gives 1.5 at a share of 0.25 and 2 at 0.5.
      const Vec3 lift = {0, 4 * height * share * (1 - share), 0};
      object->SetWorldPosition(LerpUnclamped(from, worldPosition, share) + lift);
    };
  });
}

Tween Shake(const Ref<SceneObject>& object, float seconds, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
  // At least 2, so that one jolt lies between the zero points at the ends.
  const int count = Clamp(ToInt(static_cast<float>(vibrato) * seconds), 2, 1000);
  const auto begin = [=]() -> TweenState::Setter {
    // Moving by the change of the offset lets shakes overlap each other and a move without drifting.
    return [=, offsets = ShakeOffsets(count, strength, randomness, fadeOut), shown = Vec3{}](float share) mutable {
      const float position = share * static_cast<float>(count);
      // At share 1 the position equals count. The clamp keeps index + 1 within the list and lands
      // on the closing zero.
      const int index = Clamp(ToInt(position), 0, count - 1);
      const Vec3 offset = Lerp(offsets.at(index), offsets.at(index + 1), position - static_cast<float>(index));
      object->SetLocalPosition(object->LocalPosition() - std::exchange(shown, offset) + offset);
    };
  };
  // The default OutQuad would crowd the jolts towards the start.
  return Start(&*object, seconds, begin).SetEase(Ease::Linear);
}

Tween To(const Ref<Lifetime>& target, float from, float to, float seconds, Callback<void(float)> set) {
  return Start(&*target, seconds, [=]() -> TweenState::Setter {
    // Gives the exact end value, which interpolation could miss by rounding.
    return [=](float share) { set(share == 1 ? to : LerpUnclamped(from, to, share)); };
  });
}

// Starts with no length and grows as steps are inserted. Left empty, it completes at its first
// seek.
Tween Sequence(const Ref<Lifetime>& target) { return Start(&*target, 0); }

Tween DelayedCall(float seconds, Callback<> action, bool ignoreTimeScale) {
  // Has no target, so only its own handle, a parent sequence or KillAll can stop it early.
  return Start(nullptr, seconds).OnComplete(std::move(action)).IgnoreTimeScale(ignoreTimeScale);
}

bool IsTweening(const Ref<Lifetime>& target) { return !TweensOf(target.Get()).empty(); }

void Kill(const Ref<Lifetime>& target, bool complete) {
  for (const Tween& tween : TweensOf(target.Get())) tween.Kill(complete);
}

// Only marks the tweens, so a callback may call it during a pass. No completion callbacks run.
void KillAll() {
  for (const auto& tween : Running()) tween->killed = true;
}

}  // namespace Tweens
}  // namespace Lumo
