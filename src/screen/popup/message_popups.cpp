/*
 * Fills in the shared popups' texts and carries out an OK: the sound, the action, then the closing
 * of the frame.
 */
#include "screen/popup/message_popups.h"

#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_frame.h"
#include "screen/ui_sound.h"

namespace Lumo {

void PopupInnerOk::SetUI(const std::string& strComment, const std::string& strOk) {
  textComment->SetText(strComment);
  textOkButton->SetText(strOk);
}

void PopupInnerOkNo::SetUI(const std::string& strComment, const std::string& strOk, const std::string& strNo) {
  PopupInnerOk::SetUI(strComment, strOk);
  textNoButton->SetText(strNo);
}

void PopupInnerOkNo::OnClickOk() {
  UiSound::PlayConfirm();
  // The question about skipping a scenario is known by its text; it blocks touches and waits 0.2
  // seconds before acting.
  if (!str::Contains(textComment->Text(), Localize("シナリオをスキップしますか？"))) return DelayActionOk();
  FilterManager::Instance()->CanvasFilterView(true);
  CallAfter(0.2f, Method(this, &PopupInnerOkNo::DelayActionOk));
}

void PopupInnerOkNo::DelayActionOk() {
  const Ref<PopupFrame> frame = GetComponent<PopupInner>()->GetPopupFrame();
  if (!frame) return;
  frame->actionClose = nullptr;
  actionOk();
  // The action may itself have done away with the frame, so it is checked again.
  if (frame) frame->Close();
}

}  // namespace Lumo
