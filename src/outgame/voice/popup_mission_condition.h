// The popup that shows the mission unlocking a voice or a costume, and collects its reward in place.
#pragma once

#include "base/event.h"
#include "engine/ui/node.h"
#include "outgame/mission/mission_element_view.h"

namespace Lumo {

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

  Event<const MissionElementView::ClassRecieveData&> OpenCompletePopup;

 private:
  void recieveIndividualButton(const MissionElementView::ClassRecieveData& reward);

  Ref<MissionElementView> objMissionPrefab;
};

}  // namespace Lumo
