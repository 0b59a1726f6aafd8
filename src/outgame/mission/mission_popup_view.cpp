#include "outgame/mission/mission_popup_view.h"

#include <algorithm>

#include "core/localize/localize_manager.h"
#include "data/entity/reward/mission_utility.h"
#include "data/entity/show_chara_data_entity.h"
#include "engine/routine/wait_marks.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/background/show_character_view.h"
#include "screen/coroutine_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/ui_sound.h"

namespace Lumo {

void MissionPopupView::SetUI(const std::vector<std::string>& strComment, Callback<> onClose, Callback<> onOpen) {
  FilterManager::Instance()->CanvasFilterView(true, 0);
  CancelDelayedCalls();
  SetActive(false);
  objTouchScreen->SetActive(false);
  closeCaption->SetActive(false);
  std::string text;
  for (const std::string& title : strComment)
    text += MissionUtility::ConvertTitle(title) + Localize("<color=white>を達成！</color>\n");
  textComment->SetText(text);
  FitPanel(static_cast<int>(strComment.size()));
  actionClose = std::move(onClose);
  actionOpen = std::move(onOpen);
  CoroutineManager::Instance()->InvokeCoroutine(Prepare(this));
}

// As tall as its lines and the hint below them, up to the height at which the list scrolls.
void MissionPopupView::FitPanel(int lines) {
  constexpr float kFrame = 130 + kPanelGap + kHintHeight, kLine = 30, kShortest = 220;
  const float height = std::clamp(kFrame + kLine * static_cast<float>(lines), kShortest, kMissionPanelHeight);
  panel->SetSize({panel->Size().x, height});
}

// Static, since it runs on a host that outlives the popup.
Routine MissionPopupView::Prepare(Ref<MissionPopupView> popup) {
  const WaitMarks::Working working("the achievement popup's character");
  co_await popup->showCharacterView->SetupView(ShowCharaDataEntity::CreateEntity(SceneCode::Achieve),
                                               {.IsAutoShow = false, .IsAutoCloseSpeechBubble = false});
  MdwSoundMng::Instance()->PlaySe("menu_common", "se_menu_mission");
  if (popup) popup->OpenPopup();
}

void MissionPopupView::OpenPopup() {
  SetActive(true);
  // The wait has a timer of its own: the screen behind may switch the filter meanwhile, which cancels the filter's.
  FilterManager::Instance()->CanvasFilterView(true, waitTime);
  CallAfter(waitTime, Method(this, &MissionPopupView::AcceptTaps));
  StartRoutine(WaitMarks::Pause("the achievement popup's tap guard", waitTime));
  showCharacterView->ShowCharacter();
  StartRoutine(PopupManager::SetScroll(textComment->Object(), rectScroll));
}

void MissionPopupView::AcceptTaps() {
  objTouchScreen->SetActive(true);
  closeCaption->SetActive(true);
  std::exchange(actionOpen, nullptr)();
}

void MissionPopupView::ClosePopup() {
  if (!IsOpen()) return;
  UiSound::PlayConfirm();
  CancelDelayedCalls();
  SetActive(false);
  showCharacterView->RemoveCharacterImmediate();
  std::exchange(actionClose, nullptr)();
}

}  // namespace Lumo
