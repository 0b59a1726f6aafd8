#include "engine/animation/animation_clip.h"

#include <algorithm>

#include "engine/animation/animated.h"
#include "engine/ui/ui_image.h"

namespace Lumo {
namespace {

// Named functions, so that a cross-fade can tell when two tracks drive the same thing.
void SetX(SceneObject& object, float value) { object.SetAnchoredPosition({value, object.AnchoredPosition().y}); }
void SetY(SceneObject& object, float value) { object.SetAnchoredPosition({object.AnchoredPosition().x, value}); }
void SetZ(SceneObject& object, float value) { object.SetLocalPosition(Vec3::From(object.LocalPosition().XY(), value)); }
void SetScale(SceneObject& object, float value) { object.SetLocalScale({value, value, 1}); }
void SetScaleX(SceneObject& object, float value) { object.SetLocalScale({value, object.LocalScale().y, 1}); }
void SetScaleY(SceneObject& object, float value) { object.SetLocalScale({object.LocalScale().x, value, 1}); }
void SetRotation(SceneObject& object, float value) {
  object.SetLocalRotation(Vec3::From(object.LocalRotation().XY(), value));
}
void SetFill(SceneObject& object, float value) { object.GetComponent<UiImage>()->fillAmount = value; }
void SetShown(SceneObject& object, float value) { object.SetActive(value > 0.5f); }

}  // namespace

AnimationClip& AnimationClip::Looping() {
  loop = true;
  return *this;
}

AnimationClip& AnimationClip::X(std::string path, AnimationCurve curve) {
  return Drive(std::move(path), std::move(curve), &SetX);
}

AnimationClip& AnimationClip::Y(std::string path, AnimationCurve curve) {
  return Drive(std::move(path), std::move(curve), &SetY);
}

AnimationClip& AnimationClip::Z(std::string path, AnimationCurve curve) {
  return Drive(std::move(path), std::move(curve), &SetZ);
}

AnimationClip& AnimationClip::Scale(std::string path, AnimationCurve curve) {
  return Drive(std::move(path), std::move(curve), &SetScale);
}

AnimationClip& AnimationClip::ScaleX(std::string path, AnimationCurve curve) {
  return Drive(std::move(path), std::move(curve), &SetScaleX);
}

AnimationClip& AnimationClip::ScaleY(std::string path, AnimationCurve curve) {
  return Drive(std::move(path), std::move(curve), &SetScaleY);
}

AnimationClip& AnimationClip::Rotation(std::string path, AnimationCurve degrees) {
  return Drive(std::move(path), std::move(degrees), &SetRotation);
}

AnimationClip& AnimationClip::Alpha(std::string path, AnimationCurve curve) {
  return Drive(std::move(path), std::move(curve), &SetAlphaOf);
}

AnimationClip& AnimationClip::Fill(std::string path, AnimationCurve curve) {
  return Drive(std::move(path), std::move(curve), &SetFill);
}

AnimationClip& AnimationClip::Tint(std::string path, Color from, Color to, AnimationCurve curve) {
  return Drive(std::move(path), std::move(curve),
               Unowned([from, to](SceneObject& object, float share) { ColorOf(object) = Lerp(from, to, share); }));
}

AnimationClip& AnimationClip::Shown(std::string path, float from, float until) {
  std::vector<AnimationCurve::Key> keys = {{0, 0}, {from, 1, Ease::Step}};
  if (until >= 0) keys.push_back({until, 0, Ease::Step});
  return Drive(std::move(path), AnimationCurve(std::move(keys)), &SetShown);
}

AnimationClip& AnimationClip::Hidden(std::string path) {
  return Drive(std::move(path), AnimationCurve::Constant(0), &SetShown);
}

AnimationClip& AnimationClip::Drive(std::string path, AnimationCurve curve, Setter set) {
  length = std::max(length, curve.EndTime());
  tracks.push_back({std::move(path), std::move(curve), std::move(set)});
  return *this;
}

AnimationClip& AnimationClip::Event(float time, std::string name, std::string text, int number, float real) {
  length = std::max(length, time);
  events.insert(std::ranges::upper_bound(events, time, {}, &AnimationEvent::time),
                {time, std::move(name), std::move(text), number, real});
  return *this;
}

}  // namespace Lumo
