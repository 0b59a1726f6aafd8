/*
 * Shows the mission behind a locked entry and collects its reward without leaving the room. Open
 * fills and opens the popup, the mission element's event starts the request, and a success is
 * passed to the room through OpenCompletePopup. The room answers by calling ShowReward.
 */
#include "outgame/voice/popup_mission_condition.h"

#include "api/endpoints/mission_api.h"
#include "core/localize/localize_manager.h"
#include "data/master/records/mission.h"
#include "outgame/mission/mission_receive_popups.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_inner.h"
#include "screen/popup/popup_manager.h"
#include "screen/widgets.h"

namespace Lumo {

ui::Node PopupMissionCondition::Layout() {
  return ui::PopupBody(860, 220, ui::View<MissionElementView>().As(objMissionPrefab));
}

// A mission kept off the mission list shows no reward and cannot be received here.
void PopupMissionCondition::SetUI(const ClassPopupData& data) {
  // missionMst must not be null, as the next line reads it; both rooms check it before they call
  // Open. missionData may be null.
  const auto entity = MakeShared<UserMissionDataEntity>(data.missionData, data.missionMst);
  const bool isUnknown = !data.missionMst->isListView;
  // The same element serves every opening, so the old connection goes first; otherwise one press
  // would send several requests.
  objMissionPrefab->ClearEvent();
  if (!isUnknown)
    objMissionPrefab->OnRecieveBtnAction.Add(Method(this, &PopupMissionCondition::recieveIndividualButton));
  objMissionPrefab->SetUI({.entity = entity}, isUnknown, false);
}

void PopupMissionCondition::Open(const ClassPopupData& data,
                                 const Callback<void(const MissionElementView::ClassRecieveData&)>& onReceived) {
  SetUI(data);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, Object(), Localize("開放条件"));
  OpenCompletePopup.Remove(onReceived);
  OpenCompletePopup.Add(onReceived);
}

void PopupMissionCondition::ShowReward(const Ref<MissionReceiveResultView>& view,
                                       const MissionElementView::ClassRecieveData& reward, Callback<> onOpened) {
  view->SetUI({.name = reward.name,
               .message = reward.message,
               .objectId = reward.objectId,
               .num = reward.num,
               .presentType = reward.presentType});
  // Ends the loading sign that recieveIndividualButton turned on. Its success branch leaves this
  // to the room's handler, while its error branch does it itself.
  PopupManager::Instance()->SetActiveMiniLoading(false);
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, view->Object(), Localize("報酬受け取り"));
  // Not once the frame has unfolded: a popup closed before then would leave the room showing the reward unreceived.
  MdwSoundMng::Instance()->PlaySe("common", "se_acquisition");
  onOpened();
}

void PopupMissionCondition::recieveIndividualButton(const MissionElementView::ClassRecieveData& reward) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  // The reward is captured by value because the answer arrives after this call has returned. The
  // result popup is opened before this one closes.
  MissionApi::GetMissionReceiveDataList(Guard([this, reward](const Shared<MissionReceiveDataRes>&) {
                                          OpenCompletePopup(reward);
                                          Object()->GetComponent<PopupInner>()->ClosePopup();
                                        }),
                                        Guard([](const Errors&) {
                                          PopupManager::Instance()->SetActiveMiniLoading(false);
                                          FilterManager::Instance()->CanvasFilterView(false);
                                        }),
                                        reward.ids);
}

}  // namespace Lumo
