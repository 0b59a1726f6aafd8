// The scrolling list of players on the two follow lists and the search. It asks before each change, runs it, toasts
// the outcome and tells its screen to reload. The sort popup of the two follow lists sits beside it.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/save/sort_options.h"
#include "outgame/friend/friend_element_view.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class UiGroup;
class UiToggle;

class FriendListView : public Component {
 public:
  using Row = FriendElementView;
  using Data = Row::ClassFriendData;

  // Runs after each completed follow, unfollow or follower removal.
  Callback<> OnReload;

  ui::Node Layout();
  // Later binds keep the scroll position.
  void InitLoop(const SharedList<Data>& data, Row::ListType type, bool followMax);
  // Hides a rebuilt list for a moment.
  void FriendList(const Ref<UiGroup>& group);
  void SetActiveStatusBlock(bool isActive);

 private:
  void Bind(const Ref<SceneObject>& view, const Shared<Data>& data);
  void removeFollowButton(int id);
  void followButton(int id);
  void removeFollowerButton(int id);
  void onFavoriteButton(bool isFavorite, int id);
  void OnFavoriteAnswered(int id, bool wasFavorite, bool isSuccess, const std::string& msg);
  void SetFavorite(int id, bool isFavorite);
  void OnFollowed(bool isMission, const std::string& errorMsg, const std::vector<std::string>& missionMsgs);
  void OnRemoved(const std::string& error, const std::string& done);
  void ShowInputFilter();
  Routine closeFriendPopUp(Callback<> action);
  Routine ShowAgain(Ref<UiGroup> group);
  Routine openMissionClear();

  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<Shared<Data>> scrollLoopLogic;
  SharedList<Data> friendListData;
  Row::ListType listType = Row::ListType::None;
  bool isFollowMax = false;
  bool isInit = false;
  bool isStatsView = false;
  std::vector<std::string> missionMsgList;
};

class FriendSortPopupView : public Component {
 public:
  enum class OrderType { ASC, DESC };
  static constexpr int kSortTypes = FriendSortOption::kSortTypes;

  Callback<> OnSelectPopup;

  static const std::array<std::string, kSortTypes>& CardSortTYpe();
  // A new list, stably sorted: rows equal in every key keep their present order.
  static SharedList<FriendElementView::ClassFriendData> SortData(
      int sortType, const SharedList<FriendElementView::ClassFriendData>& rows);

  ui::Node Layout();
  void ButtonSetting();
  void OnSortButton();

 private:
  std::vector<Ref<UiToggle>> toggles;
  std::vector<Ref<SceneObject>> togglesOffText;
  bool isInitialized = false;
  bool isFirst = true;
};

}  // namespace Lumo
