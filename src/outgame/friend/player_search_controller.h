// Finds another player by their public id, and shows the player's own id to copy. The result is one list of the
// friend rows, never sorted, and is cleared after each completed follow, unfollow or follower removal.
#pragma once

#include <optional>

#include "outgame/friend/friend_list_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class UiTextField;
struct UserDataRecord;

class PlayerSearchController : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  void CopyUserId();
  void SearchPlayerId();
  void StartSearchPlayer() { StartRoutine(Search(ReadId().value_or(0))); }
  void PlayConformSE();
  void ClearSearchData();

 private:
  std::optional<int64_t> ReadId() const;
  bool ValidateInputId();
  void OpenFailedPopup(const std::string& reason);
  Routine Search(int64_t playerId);
  void SetupFriendList();

  FriendElementView::ListType listType = FriendElementView::ListType::PlayerSearch;
  Shared<UserDataRecord> userData;
  Ref<FriendListView> friendListView;
  Ref<UiText> userIdText, labelIdText, labelIdCopyText;
  Ref<UiTextField> inputIdField;
  Ref<SceneObject> emptyListText;
  bool isFollowMax = false;
  SharedList<FriendDataRecord> friendDataRecords;
  FriendElementView::MusicTable musicMstList;
};

}  // namespace Lumo
