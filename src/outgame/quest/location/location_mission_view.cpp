/*
 * Shows the check-in missions as a list and opens the popups that belong to them. InitLoop hands
 * the rows to the scroll logic, which calls SetUpRow to fill each row view. A tap on a row's
 * receive button passes through this view to the controller, which does the collecting.
 */
#include "outgame/quest/location/location_mission_view.h"

#include "data/entity/card/card_detail_logic.h"
#include "outgame/mission/mission_receive_popups.h"
#include "outgame/quest/location/location_mission_controller.h"
#include "outgame/quest/quest_screen.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

// The row views are made once and then refilled, from the top.
void LocationMissionView::InitLoop(const std::vector<RowData>& data) {
  // The exchange returns the old flag while setting it, so only the first call falls through to
  // Show, which binds SetUpRow.
  if (std::exchange(isInit, true)) return scrollLoopLogic.Refresh(data, false);
  scrollLoopLogic.Show<MissionElementView>(scrolLoop, data, Method(this, &LocationMissionView::SetUpRow));
}

void LocationMissionView::Init() {
  // Before the first InitLoop there is nothing to empty, and isInit stays false so that InitLoop
  // still builds the list.
  if (isInit) scrollLoopLogic.Refresh({}, false);
}

void LocationMissionView::SetUpRow(MissionElementView& row, const RowData& data) {
  row.SetUI(data, false, true);
  // A reused row view still holds the handlers of its last filling; without this, one tap would be
  // reported several times.
  row.ClearEvent();
  row.OnRecieveBtnAction.Add(Method(this, &LocationMissionView::recieveIndividualButton));
  row.OnShowCardDetailAction.Add(&LocationMissionView::longtapIcon);
}

void LocationMissionView::recieveIndividualButton(const ReceiveData& data) {
  controller->SaveRecieveLocationMissionReward(data);
}

void LocationMissionView::longtapIcon(const Shared<CardDetailParamEntity>& cardDetailData) {
  PopupManager::Instance()->ShowPopUp(cardDetailData, CardDetailRoute::RouteE);
}

void LocationMissionView::OpenCompletePopup(const ReceiveData& data, Callback<> onOpened) {
  // When the reward went to the present box, the fixed notice replaces the reward's own message.
  rewardPopup->SetUI({data.name,
                      data.isSendPresentBox
                          ? "所持上限に達するため、受け取ったアイテムは\n「プレゼントボックス」に送られました。"
                          : data.message,
                      data.objectId, data.num, data.presentType});
  QuestScreen::SetSpinner(false);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, rewardPopup->Object(), "報酬受け取り", nullptr,
                                      Guard([onOpened] {
                                        QuestScreen::PlaySe("se_acquisition");
                                        onOpened();
                                      }));
}

void LocationMissionView::OpenCardMaxPopup() {
  cardMaxPopup->Initialize();
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, cardMaxPopup->Object());
}

}  // namespace Lumo
