// The memory box's enhancement: the level-up button, the request, and each step's effect and result in turn.
#include "api/answer.h"
#include "api/endpoints/music_api.h"
#include "core/localize/localize_manager.h"
#include "data/master/music_repositories.h"
#include "engine/animation/tween.h"
#include "outgame/music/music_box_controller.h"
#include "outgame/music/music_logic.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_frame.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"
#include "screen/ui_sound.h"

namespace Lumo {
namespace {

// Reads the stored response, so call it only once an answer has been kept. The reference leads
// into that response and must not be held across the next request.
SharedList<MusicEnhanceRes>& Steps() { return MusicShareVariable::MusicEnhanceListRes->contentList; }

}  // namespace

void MusicBoxController::OnLevelupClick() {
  UiSound::PlayConfirm();
  // Comes first because CheckError dereferences BaseMusicData, which needs an owned memory behind
  // it.
  if (SelectedMusicDataId < 1) return AlertMessageManager::Instance()->Show(Localize("未開放の記憶を強化できません。"));
  if (CheckError()) return;
  enhanceCount = 0;
  popupEnhance->SetUI(MusicLogic::ConvertToEnhanceData(*MusicShareVariable::BaseMusicData, false));
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, popupEnhance->Object(), Localize("記憶強化確認"),
                                      Method(this, &MusicBoxController::OnCloseEnhance));
}

// Returns true, with the alert shown, when the memory is at the top level: with a top of 10, level
// 10 is refused and 9 passes. A missing top row counts as no error.
bool MusicBoxController::CheckError() {
  const auto max = MusicLevelMstModelRepository::Instance()->GetByMaxLevel();
  if (max && max->level == MusicShareVariable::BaseMusicData->level) {
    clientErrorManager.SetErrorMessage(Localize("記憶のLv.が最大です。これ以上強化できません。"));
  } else {
    clientErrorManager.Reset();
  }
  return clientErrorManager.IsErrorAndAlert();
}

void MusicBoxController::ExecMusicEnhance(const MusicPopupEnhance::ClassData&, int times) {
  // Stops the earlier run first, since two would share enhanceCount and finishEnhance. The popup's
  // data is ignored: the memory comes from BaseMusicData, and only times is used.
  enhanceRoutine.Stop();
  enhanceRoutine = StartRoutine(DoEnhanceProcess(times));
}

// Ends however the request goes: a refusal or an empty answer leaves the popup ready for another try.
Routine MusicBoxController::DoEnhanceProcess(int times) {
  // Cleared before the request; a true left by the previous run would end the wait for the steps
  // at once.
  finishEnhance = false;
  enhanceCount = 0;
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const auto answer =
      co_await Answer(MusicApi::MusicEnhance, MusicShareVariable::BaseMusicData->musicDataId, times, kErrorsHere);
  if (answer) {
    MusicShareVariable::MusicEnhanceListRes = answer.response;
  } else if (!answer.errors.empty()) {
    AlertMessageManager::Instance()->Show(answer.errors.front()->reason);
  }
  PopupManager::Instance()->SetActiveMiniLoading(false);
  // The answer is tested first because after a refusal Steps would still read an earlier response.
  if (answer && !Steps().empty()) {
    // The popup that asked now shows what came of it.
    SetEnhancePopupTitle(Localize("記憶強化結果"));
    StartMusicEffect();
    // Set by the tap that follows the last step, or by the delayed prompt after a skip.
    co_await Until([this] { return finishEnhance; });
  }
  popupEnhance->ShowSkipButton(false);
  popupEnhance->FinishEnhanceEffect();
  BackButtonManager::Instance()->SetEnable();
}

void MusicBoxController::StartMusicEffect() {
  isTapArea = false;
  const Shared<MusicEnhanceRes> step = Steps().at(enhanceCount);
  MusicShareVariable::ResultMusicData = step->MusicData;
  subMissionList = step->achievementSubMissionTitleList;
  // shown is the index of this step and enhanceCount already that of the next. With three steps
  // shown runs 0, 1, 2 and the count 1, 2, 3.
  const int shown = enhanceCount++;

  // BaseMusicData still holds the state before this step, so the form shows the old values while
  // the effect plays.
  popupEnhance->SetUI(MusicLogic::ConvertToEnhanceData(*MusicShareVariable::BaseMusicData, false));
  popupEnhance->PlayMusicEffect(step->isSuccess);
  popupEnhance->SetActiveTapArea(true);
  BackButtonManager::Instance()->SetDisable();
  popupEnhance->ShowSkipButton(Steps().size() > 1);
  tweenUpdateResult.Kill();
  tweenUpdateResult = Tweens::DelayedCall(MusicLogic::EnhanceEffectTime, Guard([this, shown] {
                                            ShowStepResult(shown);
                                            OfferNextTap(false);
                                          }),
                                          true);
}

void MusicBoxController::ShowStepResult(int step) {
  popupEnhance->SetResultUI(MusicLogic::ConvertToEnhanceData(*MusicShareVariable::ResultMusicData, true),
                            Steps().at(step)->isSuccess, subMissionList);
  // The result becomes the starting point of the next step, and of the next request.
  MusicShareVariable::BaseMusicData = MusicShareVariable::ResultMusicData;
  if (step + 1 == static_cast<int>(Steps().size())) popupEnhance->ShowSkipButton(false);
}

// The tap prompt comes a second after the result; after a skip it also lets the routine end.
void MusicBoxController::OfferNextTap(bool finishes) {
  // One handle serves both the effect's delay and the prompt's, so starting either cancels the
  // other.
  tweenUpdateResult.Kill();
  tweenUpdateResult = Tweens::DelayedCall(MusicLogic::EnhanceResultTapWaitTime, Guard([this, finishes] {
                                            if (finishes) finishEnhance = true;
                                            if (finishEnhance && !finishes) return;
                                            popupEnhance->ShowTouchScreenImage(true);
                                            isTapArea = true;
                                          }),
                                          true);
}

void MusicBoxController::OnTapAreaButton() {
  // Taps count only once the prompt is up, so one made during the effect cannot skip a result.
  if (!isTapArea) return;
  popupEnhance->ShowTouchScreenImage(false);
  // With three steps, a count of 1 or 2 starts the next one, while 3 falls through and ends the
  // sequence.
  if (enhanceCount < static_cast<int>(Steps().size())) return StartMusicEffect();
  // The popup is the form again, which asks for the next enhance.
  popupEnhance->SetUI(MusicLogic::ConvertToEnhanceData(*MusicShareVariable::ResultMusicData, false));
  SetEnhancePopupTitle(Localize("記憶強化確認"));
  finishEnhance = true;
  isTapArea = false;
}

void MusicBoxController::SetEnhancePopupTitle(const std::string& title) {
  if (const Ref<PopupFrame> frame = popupEnhance->Object()->GetComponentInParent<PopupFrame>())
    frame->SetUITitle(title);
}

void MusicBoxController::OnClickSkip() {
  // The effect is tested first, so Steps is not read when no sequence is playing.
  if (!popupEnhance->IsEnhanceEffect() || Steps().empty()) return;
  isTapArea = false;
  // Moves the count past the end, so the next tap returns to the form instead of starting another
  // step.
  enhanceCount = static_cast<int>(Steps().size());
  const Shared<MusicEnhanceRes> last = Steps().back();
  MusicShareVariable::ResultMusicData = last->MusicData;
  subMissionList = last->achievementSubMissionTitleList;
  popupEnhance->SetResultUI(MusicLogic::ConvertToEnhanceData(*MusicShareVariable::ResultMusicData, true),
                            last->isSuccess, subMissionList);
  popupEnhance->StopEnhanceEffect();
  popupEnhance->SkipMusicEffect(last->isSuccess);
  popupEnhance->SetActiveTapArea(true);
  popupEnhance->ShowSkipButton(false);
  MusicShareVariable::BaseMusicData = MusicShareVariable::ResultMusicData;
  // Also cancels the delayed ShowStepResult of the interrupted step, which would otherwise
  // overwrite the last result with an earlier one.
  OfferNextTap(true);
}

// Closing mid-sequence ends the routine too, so the back key comes back on.
void MusicBoxController::OnCloseEnhance() {
  tweenUpdateResult.Kill();
  // A stopped routine does not reach its own closing lines, so the loading sign, skip button and
  // back key are put right here.
  if (enhanceRoutine.IsRunning()) {
    enhanceRoutine.Stop();
    PopupManager::Instance()->SetActiveMiniLoading(false);
    popupEnhance->ShowSkipButton(false);
    BackButtonManager::Instance()->SetEnable();
  }
  finishEnhance = true;
  isTapArea = false;
  // Reload the entity before selecting it again, because OnMusicSelect and the status view read
  // their values from it and would show the old level.
  if (const Shared<MusicDataEntity>* entity = MusicDataEntityDic.Find(SelectedMusicMstId))
    (*entity)->SetDataByDataId(SelectedMusicDataId);
  OnMusicSelect(SelectedMusicMstId);
  popupEnhance->ClosePopup();
}

}  // namespace Lumo
