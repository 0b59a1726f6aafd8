// The overlay of the treasure-door presentation: the two titles, the door's HP gauge, the hammer count, the next and
// full-screen tap buttons, back and skip, and a fade screen. The presentation drives it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/animation/tween.h"
#include "engine/ui/node.h"
#include "theme/palette.h"

namespace Lumo {

class UiButton;
class UiGroup;
class UiImage;
class UiSlider;
class UiText;

class TreasureBoxUIView : public Component {
 public:
  ui::Node Layout();

  void OnClickTap() { onClickTap(); }
  void OnClickBackButton() { onClickBackButton(); }
  void OnClickSkip() { onClickSkip(); }
  void SetActionBack(Callback<> action) { onClickBackButton = std::move(action); }
  void SetActionSkip(Callback<> action) { onClickSkip = std::move(action); }
  void SetActionTap(Callback<> action, bool isScreenButton);
  void ResetUI();
  void SetActiveUI(bool isActive);
  void SetFadeScreen(bool isActive, bool isTransition) { SetFadeScreen(isActive, Palette::Black, isTransition); }
  // A faded-in screen is clear and lets touches through; a faded-out one is opaque and blocks them.
  void SetFadeScreen(bool isFadeIn, Color color, bool isTransition);
  void SetInteractableSkip(bool isInteractable);
  void SetTapScreenImage(bool isActive);
  // What the next button does, above it; an empty text hides it.
  void SetNextPrompt(const std::string& text);
  void SetMainTitleName(const std::string& name);
  void SetSubTitleName(const std::string& name);
  void SetItemCount(int64_t amount);
  void SetHpGauge(int currentHp, int maxHp, bool isAnimation);
  void SetHpText(int currentHp, int maxHp);

  float durationHpGauge = 0.5f;

 protected:
  void OnCreate() override;

 private:
  void OnChangeHpGauge(float value);

  Ref<UiText> textMainTitle, textSubTitle, textHpGauge, textItemCount, textButtonNext, textNextPrompt;
  Ref<UiSlider> sliderHpGauge;
  Ref<SceneObject> buttonNext, buttonScreen, buttonBack, buttonSkip, objTapScreenImage, fadeScreen, viewRoot;
  Ref<UiImage> fadeImage;
  Ref<UiButton> skipButton;
  Ref<UiGroup> skipGroup;
  Tween gaugeTween, fadeTween, viewTween;
  int maxHp = 0;
  Callback<> onClickTap, onClickBackButton, onClickSkip;
};

}  // namespace Lumo
