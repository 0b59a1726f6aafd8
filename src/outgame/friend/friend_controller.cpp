/*
 * Drives the friend menu and loads, counts and sorts the two follow lists. LoadFriendList fetches
 * the list for listType, turns each record into row data, gives the rows to the list view and
 * calls sortView, which also runs when a sort order is picked. The view's OnReload leads back to
 * loadFriendList, so a change is shown from a fresh answer and not by patching the old rows.
 */
#include "outgame/friend/friend_controller.h"

#include <optional>
#include <utility>

#include "api/answer.h"
#include "api/endpoints/friend_api.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/master/card_growth_repositories.h"
#include "data/player/user_repositories.h"
#include "engine/render/graphic.h"
#include "engine/ui/ui_text.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

void FriendController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  SceneOpenAnim();
  HeaderFooterController::Instance()->SetHelpButtonOpenUrl(CommonConst::WebViewUrls::HelpFriend());
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void FriendController::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

void FriendController::MoveScene(const std::string& sceneName) {
  // sceneName is captured by value because the callback may run after the caller's string is gone.
  SceneCloseAnim(Unowned([sceneName] { SceneLoader::Instance()->StartAddScene(sceneName); }));
}

void FriendListScreen::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  emptyListTextRoot->SetActive(false);
  friendSortPopupView->ButtonSetting();
  loadFriendList();
  friendSortPopupView->OnSelectPopup = Method(this, &FriendListScreen::sortView);
  SceneOpenAnim();
}

void FriendListScreen::loadFriendList() { StartRoutine(LoadFriendList()); }

Routine FriendListScreen::LoadFriendList() {
  friendDataRecordList.clear();
  PopupManager::Instance()->SetActiveMiniLoading(true);
  musicMstList = FriendElementView::ClassFriendData::AllMusic();
  // Both endpoints' answers are reduced to this pair so that the rest of the routine is shared. It
  // stays empty on a server error, and the follow list sets the flag to false outright.
  std::optional<std::pair<SharedList<FriendDataRecord>, bool>> arrived;  // the list and whether follows are full
  if (listType == ListType::Follow) {
    const auto answer = co_await Answer(FriendApi::GetFollowList, kErrorsHere);
    if (answer) arrived.emplace(answer->UserList, false);
  } else {
    const auto answer = co_await Answer(FriendApi::GetFollowerList, kErrorsHere);
    if (answer) arrived.emplace(answer->UserList, answer->isFollowMax);
  }
  if (!arrived) {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    co_await StopRoutine();
  }
  // The level row must be in place before countFollowUserNum, which takes the limit from it.
  userData = UserDataModelRepository::Instance()->GetUserData();
  userLevelMst = UserLevelMstModelRepository::Instance()->GetByLevel(userData->level);
  friendDataRecord = arrived->first;
  isFollowMax = arrived->second;
  countFollowUserNum(seq::Size(arrived->first));
  PopupManager::Instance()->SetActiveMiniLoading(false);

  for (const auto& record : friendDataRecord) {
    record->cardDetail = MakeShared<CardDetailParamEntity>(record->CardDataMap->GearCardData);
    friendDataRecordList.push_back(record);
  }
  friendListData = seq::Select(friendDataRecord, [this](const Shared<FriendDataRecord>& record) {
    return FriendElementView::ClassFriendData::Of(*record, musicMstList);
  });
  friendListView->InitLoop(friendListData, listType, isFollowMax);
  friendListView->OnReload = Method(this, &FriendListScreen::loadFriendList);
  // Shows the rows again in the saved order; the InitLoop above had them in the order of the
  // answer.
  sortView();
  friendListView->FriendList(friendListGrid);
}

void FriendListScreen::sortView() {
  const int sortType = PlayerMng::Instance()->FriendOptionLsd.Value->sortType;
  sortCategoryText->SetText(FriendSortPopupView::CardSortTYpe().at(sortType));
  // Stores the sorted result back, so a later pick sorts the current rows without another request.
  friendListData = FriendSortPopupView::SortData(sortType, friendListData);
  friendListView->InitLoop(friendListData, listType, isFollowMax);
}

void FriendListScreen::countFollowUserNum(int count) {
  // Without a level row the limit reads 0. With 12 players and a follow limit of 50 the label
  // shows 12/50; with no players the empty-list text appears.
  const int limit = !userLevelMst ? 0 : listType == ListType::Follow ? userLevelMst->follow : userLevelMst->follower;
  followNum->SetText(Localize("{0}/{1}", count, limit));
  emptyListTextRoot->SetActive(count < 1);
}

void FriendListScreen::OpenSortPopup() {
  SeCallLogic::PlaySeCommonConfirm();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, sortPopup, Localize("表示変更"));
}

}  // namespace Lumo
