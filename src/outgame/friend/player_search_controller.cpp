/*
 * Looks up a player by a typed id and shows the answer in a FriendListView. A search goes from
 * ValidateInputId to the Search coroutine, which fills friendDataRecords, and on to
 * SetupFriendList, which turns the records into rows. That last step reads musicMstList, so
 * Initialize has to run first. After a completed follow change, OnReload leads to ClearSearchData,
 * which empties the field and the list.
 */
#include "outgame/friend/player_search_controller.h"

#include "api/answer.h"
#include "api/endpoints/friend_api.h"
#include "base/format.h"
#include "base/strings.h"
#include "core/localize/localize_manager.h"
#include "data/player/player_id.h"
#include "data/player/user_repositories.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "platform/native/native_utilities.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void PlayerSearchController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  labelIdText->SetText(Localize("あなたのID"));
  labelIdCopyText->SetText(Localize("IDをコピー"));
  userData = UserDataModelRepository::Instance()->GetUserData();
  userIdText->SetText(PlayerIdText(userData->playerId));
  musicMstList = FriendElementView::ClassFriendData::AllMusic();
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SceneOpenAnim();
}

void PlayerSearchController::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

void PlayerSearchController::CopyUserId() {
  AlertMessageManager::Instance()->Show(Localize("IDをコピーしました。"));
  // The clipboard gets the id itself, not the text that PlayerIdText makes for the label.
  NativeUtilitiesPluginInterface::SetClipBoard(userData->playerId);
}

std::optional<int64_t> PlayerSearchController::ReadId() const { return ParsePlayerId(inputIdField->Text()); }

// A blank entry, and one that is no id, send nothing. The id may be typed as the screen shows it, with separators.
bool PlayerSearchController::ValidateInputId() {
  if (ReadId()) return true;
  OpenFailedPopup("IDを入力してください。");
  return false;
}

void PlayerSearchController::SearchPlayerId() {
  if (!ValidateInputId()) return;
  // ValidateInputId has just parsed the same text, so the optional holds a value.
  StartRoutine(Search(*ReadId()));
}

void PlayerSearchController::OpenFailedPopup(const std::string& reason) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, Localize(reason), Localize("プレイヤー検索失敗"));
}

Routine PlayerSearchController::Search(int64_t playerId) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // Cleared before the request, so a failed search ends in an empty list instead of the last
  // result.
  friendDataRecords.clear();
  const auto answer = co_await Answer(FriendApi::GetPlayerList, kErrorsHere, playerId);
  if (!answer) {
    // errors may be empty, so front is read only when there is one.
    OpenFailedPopup(answer.errors.empty() ? "" : answer.errors.front()->reason);
  } else if (!answer->isSuccess) {
    OpenFailedPopup(answer->error);
  } else {
    emptyListText->SetActive(false);
    friendDataRecords = answer->UserList;
    isFollowMax = answer->isFollowMax;
  }
  // The card details are put in place before SetupFriendList makes rows from the records.
  for (const auto& record : friendDataRecords)
    record->cardDetail = MakeShared<CardDetailParamEntity>(record->CardDataMap->GearCardData);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  SetupFriendList();
}

void PlayerSearchController::SetupFriendList() {
  const auto rows = seq::Select(friendDataRecords, [this](const Shared<FriendDataRecord>& record) {
    return FriendElementView::ClassFriendData::Of(*record, musicMstList);
  });
  friendListView->InitLoop(rows, listType, isFollowMax);
  friendListView->OnReload = Method(this, &PlayerSearchController::ClearSearchData);
}

void PlayerSearchController::ClearSearchData() {
  inputIdField->SetText("");
  // The records go before SetupFriendList, which builds the rows from them and so passes an empty
  // list.
  friendDataRecords.clear();
  SetupFriendList();
  emptyListText->SetActive(true);
}

}  // namespace Lumo
