// The list of helpers with its attribute tabs, and the popup that chooses its order.
#pragma once

#include <vector>

#include "outgame/quest/friend/quest_friend_list_prefab.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class QuestFriendController2;
class UiToggle;

// The order is saved apart for event quests, original quests and all others.
class QuestFriendPopupFilter : public Component {
 public:
  Callback<> onSortChanged;

  ui::Node Layout();
  void Init(int questType);
  int GetSortIndex() const;

 private:
  int& SavedSort() const;
  void OnClickSaveButton(int sortId);

  std::vector<Ref<UiToggle>> tglSortList;
  int eventType = 0;
};

class QuestFriendListView : public Component {
 public:
  Ref<QuestFriendController2> controller;
  Ref<UiText> sortCategoryText;

  ui::Node Layout();
  // From the top.
  void InitLoop(const SharedList<QuestFriendData>& rows);
  void Redraw() { scrollLoopLogic.FillViews(); }
  Ref<SceneObject> GetChildTarget(int index) const { return scrolLoop->GetObjList().at(index); }
  void SetActiveQuestInfo(bool isActive) { objBtnQuestInfo->SetActive(isActive); }
  void SetActiveHexaText(bool isActive) { objHexaOnlyText->SetActive(isActive); }

 private:
  void CreateUnitCell(QuestFriendListPrefab& row, const Shared<QuestFriendData>& data);

  Ref<SceneObject> objBtnQuestInfo, objHexaOnlyText, objNoneFriend;
  Ref<ListScrollViewLoop> scrolLoop;
  ScrollLoopLogic<Shared<QuestFriendData>> scrollLoopLogic;
  bool isInit = false;
};

}  // namespace Lumo
