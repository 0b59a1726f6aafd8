// The popup that shows the mission unlocking a voice or a costume, and collects its reward in place.
#pragma once

#include "base/event.h"
#include "engine/ui/node.h"
#include "outgame/mission/mission_element_view.h"

namespace Lumo {

class MissionReceiveResultView;
struct MissionMstRecord;
struct UserMissionDataRecord;

class PopupMissionCondition : public Component {
 public:
  struct ClassPopupData {
    Shared<MissionMstRecord> missionMst;
    Shared<UserMissionDataRecord> missionData;  // null while the player has no progress
  };

  ui::Node Layout();
  void SetUI(const ClassPopupData& data);
  // Fills and opens it titled "開放条件"; `onReceived` hears of a reward collected, by one connection however often
  // it is opened.
  void Open(const ClassPopupData& data, const Callback<void(const MissionElementView::ClassRecieveData&)>& onReceived);
  // The collected reward in its result popup; `onOpened` runs as it opens, with the sound of the acquisition, even if
  // the popup is closed before its frame has unfolded.
  static void ShowReward(const Ref<MissionReceiveResultView>& view, const MissionElementView::ClassRecieveData& reward,
                         Callback<> onOpened);

  Event<const MissionElementView::ClassRecieveData&> OpenCompletePopup;

 private:
  void recieveIndividualButton(const MissionElementView::ClassRecieveData& reward);

  Ref<MissionElementView> objMissionPrefab;
};

}  // namespace Lumo
