/*
 * Puts the presentation's state on the widgets that Layout binds, so Layout has to run before
 * OnCreate reaches for the slider. Creation ends covered: the view fades in beneath an opaque fade
 * screen that catches touches, until SetFadeScreen is called with isFadeIn true. View, fade screen
 * and gauge each have their own tween, which a setter kills before it sets a new state.
 */
#include "presentation/treasure_box/treasure_box_ui_view.h"

#include <cmath>

#include "base/format.h"
#include "core/localize/localize_manager.h"
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"

namespace Lumo {

namespace {

constexpr float kFadeSeconds = 0.4f;

}  // namespace

void TreasureBoxUIView::OnCreate() {
  sliderHpGauge->onValueChanged.Add(Method(this, &TreasureBoxUIView::OnChangeHpGauge));
  ResetUI();
}

void TreasureBoxUIView::SetActionTap(Callback<> action, bool isScreenButton) {
  onClickTap = std::move(action);
  buttonScreen->SetActive(isScreenButton);
  buttonNext->SetActive(!isScreenButton);
}

void TreasureBoxUIView::ResetUI() {
  SetActiveUI(true);
  SetFadeScreen(false, false);
}

// A hidden overlay leaves the stage's own taps free.
void TreasureBoxUIView::SetActiveUI(bool isActive) {
  viewTween.Kill();
  if (!isActive) {
    // Both go at once, not with the fade, so neither takes a tap during its 0.4 seconds. Showing
    // the view again does not bring them back: SetActionTap has to choose one.
    buttonScreen->SetActive(false);
    buttonNext->SetActive(false);
  }
  viewTween = Tweens::Fade(viewRoot, isActive ? 1 : 0, kFadeSeconds);
}

void TreasureBoxUIView::SetFadeScreen(bool isFadeIn, Color color, bool isTransition) {
  fadeTween.Kill();
  const float alpha = isFadeIn ? 0 : 1;
  // Keeps the present alpha, so that a new colour does not itself cover or clear the screen.
  fadeImage->color = color.WithAlpha(fadeImage->color.a);
  // Switches when the fade starts, not when it ends.
  fadeScreen->catchesPointer = !isFadeIn;
  if (isTransition) {
    fadeTween = Tweens::Fade(fadeScreen, alpha, kFadeSeconds);
  } else {
    fadeImage->color.a = alpha;
  }
}

void TreasureBoxUIView::SetInteractableSkip(bool isInteractable) {
  skipButton->interactable = isInteractable;
  skipGroup->alpha = isInteractable ? 1 : 0.6f;
}
void TreasureBoxUIView::SetTapScreenImage(bool isActive) { objTapScreenImage->SetActive(isActive); }

void TreasureBoxUIView::SetNextPrompt(const std::string& text) {
  textNextPrompt->SetText(Localize(text));
  textNextPrompt->SetActive(!text.empty());
}
void TreasureBoxUIView::SetMainTitleName(const std::string& name) { textMainTitle->SetText(name); }
void TreasureBoxUIView::SetSubTitleName(const std::string& name) { textSubTitle->SetText(name); }
void TreasureBoxUIView::SetItemCount(int64_t amount) { textItemCount->SetText(Format("{0}Pt", amount)); }

void TreasureBoxUIView::SetHpGauge(int currentHp, int hpMax, bool isAnimation) {
  // Stored before the slider moves, because OnChangeHpGauge reads it for the text.
  maxHp = hpMax;
  // A maximum of 0 still gives the slider a range, 0 to 1.
  sliderHpGauge->SetRange(0, static_cast<float>(std::max(hpMax, 1)));
  gaugeTween.Kill();
  const float target = static_cast<float>(std::max(currentHp, 0));
  if (!isAnimation) {
    sliderHpGauge->SetValue(target);
    return SetHpText(currentHp, maxHp);
  }
  const Ref<UiSlider> slider = sliderHpGauge;
  gaugeTween = Tweens::To(this, slider->Value(), target, durationHpGauge,
                          Guard([slider](float value) { slider->SetValue(value); }));
}

void TreasureBoxUIView::SetHpText(int currentHp, int hpMax) {
  textHpGauge->SetText(Format("{0}/{1}", currentHp, hpMax));
}

// Writes the text while the gauge runs: on the way from 50 to 20 of 100, a value of 34.6 shows as
// 34/100.
void TreasureBoxUIView::OnChangeHpGauge(float value) { SetHpText(static_cast<int>(std::trunc(value)), maxHp); }

}  // namespace Lumo
