// The scene "LocationMission": missions that are achieved by checking in near a place.
#pragma once

#include <vector>

#include "data/player/records/mission_records.h"
#include "kits/device/location_service.h"
#include "outgame/mission/mission_element_view.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class LocationMissionView;
struct LocationMissionCheckInRes;
struct LocationMissionRewardRes;

class LocationMissionController : public BaseController {
 public:
  static constexpr char kScene[] = "LocationMission";

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  // Collects the reward of one row.
  void SaveRecieveLocationMissionReward(const MissionElementView::ClassRecieveData& data);

 private:
  using RowData = MissionElementView::ClassMissionElementData;
  using ReceiveData = MissionElementView::ClassRecieveData;
  enum class EnumNoCheckInType { NoCheckInMission, OutOfSchedule };

  void ShowList();
  // Sets is_checkin_possible, and CheckInErrorStatus when it is not, from the rows and the server's time.
  void RunOpenCheck();
  void LightCheckInButton(bool isLit);
  void OnRequestError(const Errors& errors);

  void OnClickCheckInButton();
  Routine Sample();
  void CheckIn(device::LocationService::Reading position);
  void OnCheckedIn(const LocationMissionCheckInRes& res);

  void OnRewardReceived(const LocationMissionRewardRes& res);
  void OpenCompletePopup();
  void ReloadAfterReward();

  Ref<LocationMissionView> listView;
  Ref<UiImage> checkInButton;
  Ref<SceneObject> objEmptyText;
  std::vector<RowData> listData;
  bool is_checkin_possible = false;
  EnumNoCheckInType CheckInErrorStatus = EnumNoCheckInType::NoCheckInMission;
  // The reward being collected.
  int recieveMissionId = 0;
  ReceiveData popData;
};

}  // namespace Lumo
