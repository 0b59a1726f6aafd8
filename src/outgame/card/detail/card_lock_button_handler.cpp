/*
 * Works out the wanted state from lockFlag on a click, asks the server for it, and switches the
 * icons only from the success answer. The waiting filter goes up before the request and comes down
 * in both answers; after an error the flag and icons stay as they were. Initialize has to supply
 * the card before the first click, because its id goes into the request.
 */
#include "outgame/card/detail/card_lock_button_handler.h"

#include "api/endpoints/card_api.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_detail_param_entity.h"
#include "data/player/records/card_records.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/ui_sound.h"

namespace Lumo {

void CardLockButtonHandler::SetLockActive(bool active) {
  lockFlag = active;
  imgLock->SetActive(active);
  imgUnlock->SetActive(!active);
}

void CardLockButtonHandler::OnClick() {
  const bool locks = !lockFlag;
  locks ? UiSound::PlayConfirm() : UiSound::PlayCancel();
  FilterManager::Instance()->SetWaiting(true);
  // Unowned, so that the indicator goes even when the popup has been closed in the meantime.
  const auto onSuccess = Unowned([button = Ref(this), card = cardDetailData, locks](const auto& response) {
    FilterManager::Instance()->SetWaiting(false);
    // The card takes the server's isProtected, not the requested value. It is captured apart from
    // the button, so its flag is updated even when the button is gone.
    card->lockFlg = response->CardDataList.at(0)->isProtected;
    if (button) button->OnSwitched(locks);
  });
  const OnError onError = [] { FilterManager::Instance()->SetWaiting(false); };
  if (locks) {
    CardApi::CardProtect(cardDetailData->cardDataId, onSuccess, onError);
  } else {
    CardApi::CardUnProtect(cardDetailData->cardDataId, onSuccess, onError);
  }
}

void CardLockButtonHandler::OnSwitched(bool isLocked) {
  SetLockActive(isLocked);
  AlertMessageManager::Instance()->Show(
      Localize(isLocked ? "「お気に入り」に設定しました。" : "「お気に入り」の設定を解除しました。"));
  LockChangedCallback(isLocked);
}

}  // namespace Lumo
