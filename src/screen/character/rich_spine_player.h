// The one handle on a built character: its presets, its lips, its colour and fade, and the news of its end.
#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "screen/character/rich_spine_parts.h"

namespace Lumo {

class RichSpinePlayer : public Component {
 public:
  std::vector<std::string> PresetNames;  // The first is the default.
  Event<> OnDestoroyEvent;

  void Initialize();
  void SetupPresetName(std::vector<std::string> presetNames) { PresetNames = std::move(presetNames); }
  const Ref<IRichSpineRenderer>& SpineRenderer() const { return spineRenderer; }
  // Null when it has none. Do not keep the pointer.
  IRichSpineTransform* SpineTransform() const { return dynamic_cast<IRichSpineTransform*>(spineTransform.Get()); }

  void Play(const std::string& name) { spineAnimator->Play(name); }
  bool IsLipMoving() const { return spineAnimator->IsLipMoving(); }
  void SetIsLipMoving(bool isMoving) { spineAnimator->SetIsLipMoving(isMoving); }

  // Colour and fade start from what the new target shows.
  void SetSkeletonColor(Ref<ISkeletonColor> target);
  void InitColor();
  void SetColor(Color color);
  void SetFadeAlpha(float alpha);
  void UpdateColor();
  Color GetColor() const;

  // A fade of no time changes nothing.
  void FadeIn(float fadeTime) { StartFade(FadeInAsync(fadeTime)); }
  void FadeOut(float fadeTime) { StartFade(FadeOutAsync(fadeTime)); }
  // For the caller to run. They do not stop a running fade, and end early with the character.
  Routine FadeInAsync(float fadeTime) { return FadeCoroutine(this, fadeTime, fadeValue, 1); }
  Routine FadeOutAsync(float fadeTime) { return FadeCoroutine(this, fadeTime, fadeValue, 0); }
  void StopFade() { fadeRoutine.Stop(); }

 protected:
  void OnDestroy() override;

 private:
  static Routine FadeCoroutine(Ref<RichSpinePlayer> player, float fadeTime, float from, float to);
  void StartFade(Routine fade);

  Ref<ISkeletonColor> skeletonColor;
  Ref<IRichSpineRenderer> spineRenderer;
  Ref<IRichSpineAnimator> spineAnimator;
  Ref<Component> spineTransform;
  Color mainColor;
  float fadeValue = 1;
  RoutineHandle fadeRoutine;
  bool isInitialized = false;
};

}  // namespace Lumo
