/*
 * Runs a scrolling list of players and the sort popup that goes with it. InitLoop feeds rows to
 * the scroll logic, which calls Bind as it brings them into view, and the rows call back when a
 * button is tapped. Follow, unfollow and follower removal ask first, send a request, then reload
 * and toast through closeFriendPopUp; a favourite is changed without asking and put back on
 * failure. The popup saves the chosen sort type and reports it through OnSelectPopup, while the
 * static SortData orders rows by the keys of a type.
 */
#include "outgame/friend/friend_list_view.h"

#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "engine/render/graphic.h"
#include "engine/ui/controls.h"
#include "outgame/friend/friend_api_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/view_entity.h"

namespace Lumo {

namespace {

using Data = FriendElementView::ClassFriendData;

void Toast(const std::string& text) { AlertMessageManager::Instance()->Show(text); }

}  // namespace

// The three fields are set before the scroll logic runs, because Bind reads the type and the limit
// flag for the rows it fills. The first call builds the loop and hooks up its views; later calls
// only swap the data, since the views are reused and keep their handlers.
void FriendListView::InitLoop(const SharedList<Data>& data, Row::ListType type, bool followMax) {
  friendListData = data;
  listType = type;
  isFollowMax = followMax;
  if (!std::exchange(isInit, true)) {
    scrollLoopLogic.Initialize(ui::View<Row>(), scrolLoop, data);
    scrollLoopLogic.OnScrollUp = scrollLoopLogic.OnScrollDown = Method(this, &FriendListView::Bind);
    for (const auto& view : scrolLoop->GetObjList()) {
      Row& row = *view->GetComponentInChildren<Row>(true);
      row.OnRemoveFollowAction = Method(this, &FriendListView::removeFollowButton);
      row.OnFollowAction = Method(this, &FriendListView::followButton);
      row.OnRemoveFollowerAction = Method(this, &FriendListView::removeFollowerButton);
      row.OnFavoriteAction = Method(this, &FriendListView::onFavoriteButton);
    }
    scrollLoopLogic.FillViews();
    return;
  }
  scrollLoopLogic.Refresh(data);
}

void FriendListView::Bind(const Ref<SceneObject>& view, const Shared<Data>& data) {
  Row& row = *view->GetComponentInChildren<Row>(true);
  row.SetUI(data, listType, isFollowMax);
  row.SetActiveStatus(isStatsView);
}

void FriendListView::FriendList(const Ref<UiGroup>& group) {
  group->alpha = 0;
  StartRoutine(ShowAgain(group));
}

Routine FriendListView::ShowAgain(Ref<UiGroup> group) {
  co_await Seconds(0.01f);
  // The group may be gone after the wait.
  if (group) group->alpha = 1;
}

void FriendListView::SetActiveStatusBlock(bool isActive) {
  SeCallLogic::PlaySeCommonConfirm();
  // Kept for rows bound later; the loop below handles the views that exist now.
  isStatsView = isActive;
  for (const auto& view : scrolLoop->GetObjList()) view->GetComponentInChildren<Row>(true)->SetActiveStatus(isActive);
}

// Raised once a change is confirmed; OnRemoved and OnFollowed lower it again after the toast.
void FriendListView::ShowInputFilter() { FilterManager::Instance()->CanvasFilterView(true, 5); }

void FriendListView::removeFollowButton(int id) {
  PopupManager::Instance()->OpenPopupOkNo(
      EnumPopupType::Normal, Localize("フォローを解除しますか？"), Localize("フォロー解除確認"), Guard([this, id] {
        ShowInputFilter();
        StartRoutine(FriendApiController::FollowRemove(
            Guard([this](const std::string& error) { OnRemoved(error, Localize("フォロー解除しました。")); }), id));
      }));
}

void FriendListView::removeFollowerButton(int id) {
  PopupManager::Instance()->OpenPopupOkNo(
      EnumPopupType::Normal, Localize("フォロワーを解除しますか？"), Localize("フォロワー解除確認"), Guard([this, id] {
        ShowInputFilter();
        StartRoutine(FriendApiController::FollowerRemove(
            Guard([this](const std::string& error) { OnRemoved(error, Localize("フォロワー解除しました。")); }), id));
      }));
}

// A refusal still reloads, so that the list shows the server's state; its text replaces the success toast.
void FriendListView::OnRemoved(const std::string& error, const std::string& done) {
  // closeFriendPopUp runs the callback half a second later, so error and done are copied into it;
  // the references may be dead by then.
  StartRoutine(closeFriendPopUp(Guard([error, done] {
    Toast(error.empty() ? done : error);
    FilterManager::Instance()->CanvasFilterView(false);
  })));
}

void FriendListView::followButton(int id) {
  PopupManager::Instance()->OpenPopupOkNo(
      EnumPopupType::Normal, Localize("フォローしますか？"), Localize("フォロー確認"), Guard([this, id] {
        ShowInputFilter();
        StartRoutine(FriendApiController::FollowRequest(Method(this, &FriendListView::OnFollowed), id));
      }));
}

void FriendListView::OnFollowed(bool isMission, const std::string& errorMsg,
                                const std::vector<std::string>& missionMsgs) {
  StartRoutine(closeFriendPopUp(Guard([this, isMission, errorMsg, missionMsgs] {
    if (!errorMsg.empty()) {
      Toast(errorMsg);
    } else {
      Toast(Localize("フォローしました。"));
      if (isMission) {
        // openMissionClear waits before it reads the messages, so they are kept in the member and
        // not in this callback.
        missionMsgList = missionMsgs;
        StartRoutine(openMissionClear());
      }
    }
    FilterManager::Instance()->CanvasFilterView(false);
  })));
}

Routine FriendListView::openMissionClear() {
  co_await Seconds(ViewEntity::fLongAlertTime);
  PopupManager::Instance()->OpenMission(missionMsgList);
}

// The reload is started first, and the text and the lifting of the filter follow after the wait.
// action is taken by value because it has to outlive the suspension of the coroutine.
Routine FriendListView::closeFriendPopUp(Callback<> action) {
  if (OnReload) OnReload();
  co_await Seconds(0.5f);
  action();
}

// isFavorite is the state before the tap. Tapping an unmarked player with id 7 sends false and 7
// and sets the row data to true without waiting, so a row bound again meanwhile is handed the new
// value. A refusal, or the second callback, puts false back.
void FriendListView::onFavoriteButton(bool isFavorite, int id) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  StartRoutine(
      FriendApiController::FavoriteRequest(Guard([this, id, isFavorite](bool isSuccess, const std::string& msg) {
                                             OnFavoriteAnswered(id, isFavorite, isSuccess, msg);
                                           }),
                                           Guard([this, id, isFavorite] {
                                             PopupManager::Instance()->SetActiveMiniLoading(false);
                                             SetFavorite(id, isFavorite);
                                           }),
                                           isFavorite, id));
  if (const auto row = seq::Find(friendListData, [id](const Shared<Data>& data) { return data->userId == id; }))
    row->isFavorite = !isFavorite;
}

// A message can come with success too, so it is shown either way. On success the data already
// holds the new mark.
void FriendListView::OnFavoriteAnswered(int id, bool wasFavorite, bool isSuccess, const std::string& msg) {
  PopupManager::Instance()->SetActiveMiniLoading(false);
  if (!msg.empty()) Toast(msg);
  if (!isSuccess) SetFavorite(id, wasFavorite);
}

// Puts the mark back in the row data and in the row that shows it.
void FriendListView::SetFavorite(int id, bool isFavorite) {
  // The list may have been replaced while the request ran, so the id can be missing.
  if (const auto row = seq::Find(friendListData, [id](const Shared<Data>& data) { return data->userId == id; }))
    row->isFavorite = isFavorite;
  for (const auto& view : scrolLoop->GetObjList()) {
    Row& row = *view->GetComponentInChildren<Row>(true);
    // Inactive views are skipped, since the id they last held could still match.
    if (view->IsActiveSelf() && row.FriendUserId() == id) row.SetFavorite(isFavorite);
  }
}

// The sort popup.

namespace {

using Order = FriendSortPopupView::OrderType;
using Value = int64_t (*)(const Data&);

// The member pointer is a template argument, so an instance is a plain function that fits Value;
// the cast gives the sort one type to compare. GetGear must yield a card, as the result is
// dereferenced at once.
template <auto field>
int64_t OfGear(const Data& row) {
  return static_cast<int64_t>((*row.GetGear()).*field);
}

int64_t LastPlay(const Data& row) { return row.dateLastPlay.ToUnixSeconds(); }

struct Key {
  Order order;
  Value value;
};

using E = CardDetailParamEntity;
constexpr Key kAttribute{Order::ASC, OfGear<&E::attribute>};
constexpr Key kRarity{Order::DESC, OfGear<&E::rarity>};
constexpr Key kLevel{Order::DESC, OfGear<&E::currentLevel>};

// Puts a descending key ahead of the usual tie-breakers. KeysOf(LastPlay) gives the latest play
// first, then attribute ascending, then rarity and level descending.
std::vector<Key> KeysOf(Value first) { return {{Order::DESC, first}, kAttribute, kRarity, kLevel}; }

// The pairs of a sort type, the first key first.
const std::vector<Key>& registSortColumn(int sortType) {
  // The position is the sort type and must match the captions of CardSortTYpe. Level, rarity and
  // attribute are spelled out, because KeysOf would list their key twice: type 2 compares level,
  // then attribute, then rarity. A number outside the table makes at throw.
  static const std::array<std::vector<Key>, FriendSortPopupView::kSortTypes> columns = {
      KeysOf(LastPlay),
      KeysOf(OfGear<&E::evolutionCardMstId>),
      {kLevel, kAttribute, kRarity},
      {kRarity, kAttribute, kLevel},
      KeysOf(OfGear<&E::evolutionLevel>),
      KeysOf(OfGear<&E::hp>),
      KeysOf(OfGear<&E::attack>),
      KeysOf(OfGear<&E::defence>),
      KeysOf(OfGear<&E::speed>),
      KeysOf(OfGear<&E::limitBreakLevel>),
      {kAttribute, kRarity, kLevel},
  };
  return columns.at(sortType);
}

// Each key after the first breaks the ties of those before it; full ties keep their order.
SharedList<Data> concatenationSort(const std::vector<Key>& keys, SharedList<Data> rows) {
  // rows is a copy, so the caller's list keeps its order. Under type 3, two cards of rarity 5 with
  // attributes 2 and 1 tie on the first key, and the second, ascending, puts attribute 1 ahead.
  std::ranges::stable_sort(rows, [&keys](const Shared<Data>& a, const Shared<Data>& b) {
    for (const Key& key : keys) {
      const int64_t left = key.value(*a), right = key.value(*b);
      if (left != right) return key.order == Order::ASC ? left < right : left > right;
    }
    return false;
  });
  return rows;
}

}  // namespace

const std::array<std::string, FriendSortPopupView::kSortTypes>& FriendSortPopupView::CardSortTYpe() {
  // The position is the number saved as sortType, so a caption added in the middle would change
  // the meaning of stored choices. The texts are localized once, on the first call.
  static const std::array<std::string, kSortTypes> captions = {Localize("プレイ時間"),
                                                               "No.",
                                                               "Lv.",
                                                               Localize("レアリティ"),
                                                               Localize("覚醒"),
                                                               "体力",
                                                               "攻撃力",
                                                               "防御力",
                                                               "素早さ",
                                                               Localize("リミットブレイク"),
                                                               Localize("属性")};
  return captions;
}

SharedList<Data> FriendSortPopupView::SortData(int sortType, const SharedList<Data>& rows) {
  return concatenationSort(registSortColumn(sortType), rows);
}

void FriendSortPopupView::ButtonSetting() {
  // isInitialized is still false here on the first call, so a toggle event from SetOn would end at
  // the first check of OnSortButton, with no sound or save.
  toggles.at(PlayerMng::Instance()->FriendOptionLsd.Value->sortType)->SetOn(true);
  isInitialized = true;
}

void FriendSortPopupView::OnSortButton() {
  if (!isInitialized) return;
  if (!std::exchange(isFirst, false)) SeCallLogic::PlaySeCommonConfirm();
  int chosen = 0;
  for (size_t index = 0; index < toggles.size(); ++index) {
    const bool isOn = toggles[index]->IsOn();
    togglesOffText.at(index)->SetActive(!isOn);
    if (isOn) chosen = static_cast<int>(index);
  }
  auto& saved = PlayerMng::Instance()->FriendOptionLsd;
  // Choosing the present type again neither saves nor reports.
  if (chosen == saved.Value->sortType) return;
  saved.Value->sortType = chosen;
  // Saved before the callback, so a listener that reads the option finds the new type.
  saved.Save(true);
  OnSelectPopup();
}

}  // namespace Lumo
