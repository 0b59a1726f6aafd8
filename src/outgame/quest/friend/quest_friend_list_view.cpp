/*
 * Keeps the chosen sort order in the player's save and shows the helpers in a reusable list. A new
 * choice is saved first and then announced through onSortChanged, so that the listener already
 * reads the new value.
 */
#include "outgame/quest/friend/quest_friend_list_view.h"

#include "core/save/player_mng.h"
#include "engine/ui/controls.h"
#include "outgame/quest/friend/quest_friend_controller.h"

namespace Lumo {

using Kind = QuestTransitionData;

void QuestFriendPopupFilter::Init(int questType) {
  // Has to come before GetSortIndex, which picks the save slot by this type.
  eventType = questType;
  tglSortList.at(GetSortIndex())->SetOn(true);
  tglSortList.at(QuestFriendSort::kBonus)->SetActive(eventType == Kind::TYPE_EVENT || eventType == Kind::TYPE_QV);
}

// Returns a reference into the save data, so assigning to it changes the stored option; the caller
// still has to call Save on the matching container.
int& QuestFriendPopupFilter::SavedSort() const {
  const auto saves = PlayerMng::Instance();
  if (eventType == Kind::TYPE_EVENT) return saves->QuestFriendEventOptionLsd.Value->sortType;
  const auto& general = saves->QuestFriendOptionLsd.Value;
  return eventType == Kind::TYPE_QV ? general->qvSortType : general->sortType;
}

// Keeps a stored value usable as an index: 15 becomes 11 and -1 becomes 0.
int QuestFriendPopupFilter::GetSortIndex() const { return std::clamp(SavedSort(), 0, QuestFriendSort::kCount - 1); }

void QuestFriendPopupFilter::OnClickSaveButton(int sortId) {
  if (sortId == GetSortIndex()) return;
  SavedSort() = sortId;
  if (eventType == Kind::TYPE_EVENT) {
    PlayerMng::Instance()->QuestFriendEventOptionLsd.Save();
  } else {
    PlayerMng::Instance()->QuestFriendOptionLsd.Save();
  }
  onSortChanged();
}

void QuestFriendListView::InitLoop(const SharedList<QuestFriendData>& rows) {
  // The first call builds the list, later ones refresh it with new rows.
  if (std::exchange(isInit, true)) {
    scrollLoopLogic.Refresh(rows, false);
  } else {
    scrollLoopLogic.Show<QuestFriendListPrefab>(scrolLoop, rows, Method(this, &QuestFriendListView::CreateUnitCell));
  }
  objNoneFriend->SetActive(rows.empty());
}

void QuestFriendListView::CreateUnitCell(QuestFriendListPrefab& row, const Shared<QuestFriendData>& data) {
  row.OnSelectAction = Method(controller, &QuestFriendController2::GoNextStep);
  row.OnFavoriteAction = Method(controller, &QuestFriendController2::FavoriteRequest);
  row.SetUI(data);
}

}  // namespace Lumo
