// Tween components: each moves one property of its object between two values. A tween plays while it is enabled and
// disables itself at its end. A layout declares one as a step:
//
//   Image(glow).Do(Fading(0.4f, 1, 0.8f, {.style = TweenStyle::PingPong}))
//   Panel(...).Do(Scaling(0, 1, 0.2f, {.manual = true, .onFinished = Method(this, &View::OnOpened)})).As(tweenScale)
#pragma once

#include "base/event.h"
#include "engine/animation/animated.h"
#include "engine/animation/curve.h"

namespace Lumo {

enum class TweenStyle { Once, Loop, PingPong };

struct TweenOptions {
  AnimationCurve curve = Ease::OutQuad;
  float delay = 0;
  TweenStyle style = TweenStyle::Once;
  bool manual = false;  // Stands at its start until it is played.
  bool ignoreTimeScale = false;
  Callback<> onFinished;
};

class Tweener : public Animated {
 public:
  float duration = 1;
  float delay = 0;  // Passes before every play, in either direction.
  AnimationCurve animationCurve;
  TweenStyle style = TweenStyle::Once;
  // Raised once the tween has disabled itself, so a listener may play it again.
  Event<> onFinished;

  // These go on from the present factor.
  void Play(bool forward);
  void PlayForward() { Play(true); }
  void PlayReverse() { Play(false); }
  void ResetToBeginning() { SetTweenFactor(0); }
  void Restart();

  // From 0 at the start to 1 at the end. Setting it shows that point at once and raises nothing.
  float TweenFactor() const { return factor; }
  void SetTweenFactor(float value);

  void Configure(float seconds, const TweenOptions& options);

 protected:
  void OnCreate() override;
  void OnDisable() override { waited = 0; }
  float Share() const { return animationCurve.Evaluate(factor); }
  virtual void Apply() = 0;

 private:
  void Advance(float seconds) override;

  float factor = 0;
  float direction = 1;
  float waited = 0;
  bool configured = false;
};

template <class T>
class ValueTweener : public Tweener {
 public:
  T from{};
  T to{};

  T Value() const { return LerpUnclamped(from, to, Share()); }
};

// Moves the anchored position, which rows, columns and grids overwrite: inside those, tween a child of a Stack.
class TweenPosition : public ValueTweener<Vec2> {
  void Apply() override { Object()->SetAnchoredPosition(Value()); }
};

class TweenScale : public ValueTweener<Vec3> {
  void Apply() override { Object()->SetLocalScale(Value()); }
};

class TweenRotation : public ValueTweener<Vec3> {
  void Apply() override { Object()->SetLocalRotation(Value()); }
};

class TweenAlpha : public ValueTweener<float> {
  void Apply() override { SetAlphaOf(*Object(), Value()); }
};

class TweenColor : public ValueTweener<Color> {
  void Apply() override { ColorOf(*Object()) = Value(); }
};

// Steps for ui::Node::Do.
Callback<void(SceneObject&)> Moving(Vec2 from, Vec2 to, float seconds, TweenOptions options = {});
Callback<void(SceneObject&)> Scaling(float from, float to, float seconds, TweenOptions options = {});
Callback<void(SceneObject&)> Stretching(Vec2 from, Vec2 to, float seconds, TweenOptions options = {});
Callback<void(SceneObject&)> Turning(float fromDegrees, float toDegrees, float seconds, TweenOptions options = {});
Callback<void(SceneObject&)> Fading(float from, float to, float seconds, TweenOptions options = {});
Callback<void(SceneObject&)> Tinting(Color from, Color to, float seconds, TweenOptions options = {});

}  // namespace Lumo
