// The scene "QuestFriend": the choice of a helper before a quest or world-boss battle.
#pragma once

#include "outgame/quest/friend/quest_friend_list_view.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/quest_transition_data.h"

namespace Lumo {

class QuestDetailPopupView;
class TutorialController;
struct WorldBossFriendTransitionData;

class QuestFriendController2 : public BaseController {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  // 0 on the world-boss page.
  int QuestType() const { return QuestParam ? QuestParam->QuestType : 0; }
  // The first row.
  Ref<SceneObject> GetFocusTarget() const { return friendListView->GetChildTarget(0); }

  // The tab's number is an attribute, or 0 for all.
  void ChangeTab(int tabNo);
  void OnClickReloadButton();
  void OnClickFilter();
  void OnClickQuestInfo();
  // Flips the mark at once, and back if the server does not agree.
  void FavoriteRequest(const Shared<QuestFriendData>& row);
  void GoNextStep(const Shared<QuestFriendData>& row);

 private:
  Routine SetQuestInfoData();
  void GetQuestFriendList(Callback<> onShown);
  void ShowCandidates(const SharedList<QuestFriendListDataRecord>& candidates);
  void AddEventBonuses(QuestFriendData& row) const;
  void SortAndFilterView();
  void SetFavorite(int playerId, bool isFavorite);
  void GoToWorldBossParty(const QuestFriendData& row);
  void GoToQuestParty(const QuestFriendData& row);
  void LeaveForParty(const std::string& sceneName, const Shared<BaseInitialData>& data);

  Ref<QuestFriendListView> friendListView;
  Ref<QuestFriendPopupFilter> questFriendPopupFilter;
  Ref<QuestDetailPopupView> questInfo;
  Ref<TutorialController> tutorial;
  // One of the two is set.
  Shared<QuestFriendTransitionData> QuestParam;
  Shared<WorldBossFriendTransitionData> WorldBossParam;
  SharedList<QuestFriendData> FriendViewDataList;
  int SelectedTabNo = 0;
};

}  // namespace Lumo
