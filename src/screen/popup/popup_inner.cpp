/*
 * Passes the content's requests on to its frame, through a link that PopupFrame sets on opening
 * and clears on closing.
 */
#include "screen/popup/popup_inner.h"

#include "screen/popup/popup_frame.h"
#include "screen/ui_sound.h"

namespace Lumo {

void PopupInner::ClosePopup() {
  if (popupFrame) popupFrame->EndCloseAnim();
}

void PopupInner::SetUIPopupTitle(const std::string& str) {
  if (popupFrame) popupFrame->SetUITitle(str);
}

void PopupInner::PlayConformSE() {
  if (popupFrame) UiSound::PlayConfirm();
}

void PopupInner::PlayCancelSE() {
  if (popupFrame) UiSound::PlayCancel();
}

}  // namespace Lumo
