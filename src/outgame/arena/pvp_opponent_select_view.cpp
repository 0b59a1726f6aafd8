/*
 * Fills the opponent choice popup and passes on what the player decides there. The two setters
 * hand view data to the child views, and each element keeps its own record, so that a tap can give
 * back the whole opponent. That tap runs from the element's OnClickSelect through the action bound
 * in SetOpponentList to OnSelectOpponent, and from there to the owner's callback.
 */
#include "outgame/arena/pvp_opponent_select_view.h"

#include "base/format.h"
#include "engine/ui/ui_text.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void PvpOpponentSelectView::SetPlayerInfo(const PlayerViewData& data) {
  userInfoView->SetUI(data.UserInfoViewData);
  unitIconListView->SetUnits(data.UnitListViewData);
  battleRecordView->SetUI(data.BattleRecordViewData);
}

// The number of elements sets the limit: with three elements, two opponents leave the third
// hidden, and a fourth opponent would not be shown.
void PvpOpponentSelectView::SetOpponentList(const std::vector<OpponentViewData>& list) {
  for (size_t index = 0; index < elements.size(); ++index) {
    const auto& element = elements[index];
    if (index >= list.size()) {
      element->HideView();
      continue;
    }
    element->SetUI(list[index]);
    element->SetOnSelectAction(Method(this, &PvpOpponentSelectView::OnSelectOpponent));
    element->ShowView();
  }
}

// The popup closes before its handler runs, which may open the next screen.
void PvpOpponentSelectView::OnSelectOpponent(const ResultSelect& result) {
  PopupManager::Instance()->CloseTopPopup();
  if (onSelect) onSelect(result);
}

void PvpOpponentSelectView::OnRequestChangeOpponents() {
  PopupManager::Instance()->CloseTopPopup();
  if (onRequestChange) onRequestChange();
}

void PvpOpponentSelectViewElement::SetUI(const PvpOpponentSelectView::OpponentViewData& viewData) {
  data = viewData;
  if (estimationWinPointLabel) estimationWinPointLabel->SetText(Format("{0}", data.EstimationWinPoint));
  userInfoView->SetUI(data.UserInfoViewData);
  unitIconListView->SetUnits(data.UnitListViewData);
}

void PvpOpponentSelectViewElement::OnClickSelect() {
  if (onSelectAction) onSelectAction(PvpOpponentSelectView::ResultSelect{data});
}

}  // namespace Lumo
