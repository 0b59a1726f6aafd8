// The friend menu and the two follow lists. Each list loads its players on entry and after every completed change,
// shows the count against the limit of the player's level, and sorts by the saved order.
#pragma once

#include "outgame/friend/friend_list_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class UiGroup;
struct UserDataRecord;
struct UserLevelMstRecord;

class FriendController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void FollowListButton() { MoveScene(SceneName::FriendFollowList); }
  void FollowerListButton() { MoveScene(SceneName::FriendFollowerList); }
  void UserSearchButton() { MoveScene(SceneName::FriendPlayerSearch); }
  void PlayConformSE();

 private:
  void MoveScene(const std::string& sceneName);
};

// What the follow list and the follower list share; they differ in the list asked for and the limit shown.
class FriendListScreen : public BaseController {
 public:
  using ListType = FriendElementView::ListType;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void OpenSortPopup();
  void loadFriendList();
  void sortView();

 protected:
  explicit FriendListScreen(ListType type) : listType(type) {}

 private:
  Routine LoadFriendList();
  void countFollowUserNum(int count);

  Shared<UserDataRecord> userData;
  Shared<UserLevelMstRecord> userLevelMst;
  Ref<FriendSortPopupView> friendSortPopupView;
  Ref<FriendListView> friendListView;
  ListType listType;
  SharedList<FriendDataRecord> friendDataRecordList, friendDataRecord;
  FriendElementView::MusicTable musicMstList;
  SharedList<FriendElementView::ClassFriendData> friendListData;
  Ref<UiText> followNum, sortCategoryText;
  Ref<SceneObject> emptyListTextRoot, sortPopup;
  Ref<UiGroup> friendListGrid;
  bool isFollowMax = false;
};

class FriendFollowListController : public FriendListScreen {
 public:
  FriendFollowListController() : FriendListScreen(ListType::Follow) {}
};

class FriendFollowerListController : public FriendListScreen {
 public:
  FriendFollowerListController() : FriendListScreen(ListType::Follower) {}
};

}  // namespace Lumo
