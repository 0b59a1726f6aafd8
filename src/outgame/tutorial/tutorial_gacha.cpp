/*
 * Guides the player through the tutorial's draw and then records the step that leads home. The
 * draw and the closing of its result advance the tutorial through callbacks set on the
 * GachaController by the commands' start hooks.
 */
#include "outgame/tutorial/tutorial_gacha.h"

#include "outgame/gacha/gacha_controller.h"
#include "outgame/gacha/gacha_view.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

using Command = TutorialCommand;

Ref<GachaController> TutorialGacha::Controller() const { return Object()->GetComponentInParent<GachaController>(); }

bool TutorialGacha::IsTutorial() {
  return TutorialManager::isTutorial() && TutorialManager::GetCurrentStep() >= TutorialStep::Start_Gacha;
}

void TutorialGacha::Initialize() {
  TutorialController::Initialize();
  // Stays up until PlayTutorial takes it down; the mini loading lasts until the base class has
  // preloaded the pictures.
  FilterManager::Instance()->CanvasFilterView(true, -1);
  PopupManager::Instance()->SetActiveMiniLoading(true);
}

void TutorialGacha::PlayTutorial() {
  Command draw = Command::Point("ここをタップして、仲間を呼んでみよう！", TextPosition::Top, ArrowPosition::Left,
                                Method(this, &TutorialGacha::SetFocusTargetToGacha));
  // Added to the same command as the focus, so the draw is listened for only once its button is
  // pointed out.
  draw.onStartCommand.Add(Method(this, &TutorialGacha::SetGachaExecuteEvent));
  const TutorialStepData tutorialGacha = {
      Command::Say("旅の仲間は、多いほど心強いよね。\n星灯の光で、新しい仲間を呼ぼう！", "smile"), draw,
      Command::Await(Method(this, &TutorialGacha::SetCloseResultEvent))};
  const TutorialStepData tutorialGachaAfter = {
      Command::Say("頼もしい仲間が増えたね！\nみんなで町へ向かおう！", "smile")};
  // A player who was interrupted after the draw is no longer offered it.
  const bool canDraw = Controller()->ExistFocusTarget(TutorialManager::TutorialGachaType);
  // Must be set before the base PlayTutorial, which reads it. The player gets four commands with
  // the draw, or just the closing words without it.
  CurrentTutorial = canDraw ? TutorialStepData::Concat(tutorialGacha, tutorialGachaAfter) : tutorialGachaAfter;
  FilterManager::Instance()->CanvasFilterView(false);
  TutorialController::PlayTutorial();
}

void TutorialGacha::SetFocusTargetToGacha() { Focus(Controller()->gachaView->GetFocusTargetGachaButton()); }

void TutorialGacha::SetGachaExecuteEvent() {
  Controller()->SetOnExecuteGacha(Guard([this] {
    // Unset before going on, so a further draw does not advance the tutorial again.
    Controller()->SetOnExecuteGacha(nullptr);
    OnNext();
  }));
}

void TutorialGacha::SetCloseResultEvent() {
  Controller()->SetOnCloseResult(Guard([this] {
    Controller()->SetOnCloseResult(nullptr);
    OnNext();
  }));
}

// The callback is not used: the jump to the home step takes the player onward. Once the opening
// tutorial has ended, nothing is recorded.
void TutorialGacha::SaveTutorial(Callback<>) {
  if (!TutorialManager::isTutorial()) return;
  TutorialManager::RecordAndJump(TutorialStep::Start_Home);
}

}  // namespace Lumo
