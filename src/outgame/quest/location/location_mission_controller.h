// The scene "LocationMission": missions that are achieved by checking in near a place.
#pragma once

#include <vector>

#include "data/player/records/mission_records.h"
#include "kits/device/location_service.h"
#include "outgame/mission/mission_element_view.h"
#include "screen/scene/base_controller.h"
#include "screen/scroll/scroll_loop_logic.h"

namespace Lumo {

class MissionReceiveResultView;
class OverMaxCardPopupView;
struct LocationMissionCheckInRes;
struct LocationMissionRewardRes;

class LocationMissionController : public BaseController {
 public:
  static constexpr char kScene[] = "LocationMission";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

 private:
  using RowData = MissionElementView::ClassMissionElementData;
  using ReceiveData = MissionElementView::ClassRecieveData;
  enum class EnumNoCheckInType { NoCheckInMission, OutOfSchedule };

  void ShowList();
  void SetUpRow(MissionElementView& row, const RowData& data);
  // Nothing when a check-in is possible.
  std::optional<EnumNoCheckInType> CheckInErrorStatus() const;
  void LightCheckInButton(bool isLit);
  void OnRequestError(const Errors& errors);

  void OnClickCheckInButton();
  Routine Sample();
  void CheckIn(device::LocationService::Reading position);
  void OnCheckedIn(const LocationMissionCheckInRes& res);

  void SaveRecieveLocationMissionReward(const ReceiveData& data);
  void OnRewardReceived(ReceiveData popData, const LocationMissionRewardRes& res);
  void OpenCompletePopup(const ReceiveData& popData);

  Ref<ListScrollViewLoop> scrolLoop;
  Ref<UiImage> checkInButton;
  Ref<SceneObject> objEmptyText;
  Ref<MissionReceiveResultView> rewardPopup;
  Ref<OverMaxCardPopupView> cardMaxPopup;
  ScrollLoopLogic<RowData> scrollLoopLogic;
  std::vector<RowData> listData;
  bool isInit = false;
};

}  // namespace Lumo
