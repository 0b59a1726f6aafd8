/*
 * Runs a text through a loop: a tween slides it in, isWait marks the rest, and isOut marks the way
 * out to the left, after which the tween starts again. Attach must come before SetUI, which needs
 * the text.
 */
#include "screen/widget/ticker.h"

#include "engine/animation/tweener.h"
#include "engine/scene/host.h"

namespace Lumo {

void Ticker::Attach(const Ref<UiText>& text) {
  textInfo = text;
  tweenPosition = text->Object()->AddComponent<TweenPosition>();
  tweenPosition->Configure(
      0.4f, {.curve = Ease::OutCubic, .manual = true, .onFinished = Method(this, &Ticker::OnFinishTweenIn)});
}

void Ticker::SetUI(const std::string& strInfo) {
  textInfo->SetText(strInfo);
  Restart();
}

void Ticker::Restart() {
  isWait = isOut = false;
  // An older check still waiting for its frame would otherwise start the slide a second time.
  check.Stop();
  if (IsActiveAndEnabled()) check = StartRoutine(WidthOverCheck());
}

bool Ticker::Scrolls() const { return Object()->Size().x <= textInfo->Object()->Size().x; }

Routine Ticker::WidthOverCheck() {
  tweenPosition->SetEnabled(false);
  // The size of the new text is compared only a frame later, when layout has had a chance to
  // update it.
  co_await NextFrame();
  textInfo->Object()->SetAnchoredPosition({});
  if (Scrolls()) PlayTweenIn();
}

void Ticker::PlayTweenIn() {
  isWait = isOut = false;
  tweenPosition->from = {Object()->Size().x, 0};
  tweenPosition->Restart();
}

void Ticker::OnFinishTweenIn() {
  isWait = true;
  fCounter = 0;
}

void Ticker::OnFrame() {
  if (isWait) CountWait();
  if (isOut) CountOut();
}

void Ticker::CountWait() {
  fCounter += Time::Delta();
  if (fCounter < fWaitTime) return;
  isWait = false;
  isOut = true;
  // The text has left once it has moved by its own width: from 0, a text 500 wide ends at -500.
  fEndPosX = textInfo->Object()->AnchoredPosition().x - textInfo->Object()->Size().x;
}

void Ticker::CountOut() {
  const Vec2 position = textInfo->Object()->AnchoredPosition() - Vec2{fOutSpeed, 0};
  textInfo->Object()->SetAnchoredPosition(position);
  if (position.x <= fEndPosX) PlayTweenIn();
}

void HeaderVIewInfo::SetUI(const std::string& strInfo) {
  if (textInfo->Text() != strInfo) Ticker::SetUI(strInfo);
}

}  // namespace Lumo
