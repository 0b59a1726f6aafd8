// Server calls for check-in and migration missions.
#pragma once

#include "api/callbacks.h"
#include "api/records/location_mission_records.h"

namespace Lumo {

// Holds no state: the methods are static, and the outcome of a call reaches the caller through the
// callbacks it passes.
class LocationMissionApi {
 public:
  // The path is read from the endpoint table at compile time, so a changed path there shows up
  // here without an edit.
  static constexpr const char* LocationMissionListUrl = Endpoints::LocationMissionList.path;
  static constexpr const char* LocationMissionCheckInUrl = Endpoints::LocationMissionCheckIn.path;
  static constexpr const char* LocationMissionRewardUrl = Endpoints::LocationMissionReward.path;

  static void GetLocationMissionDataList(const OnSuccess<LocationMissionDataRes>& onSuccess,
                                         const OnError& onError = {});
  // onError has no default because required arguments follow it. The three strings share one type,
  // so swapped arguments still compile: keep latitude, longitude, accuracy.
  static void CheckInLocationMission(const OnSuccess<LocationMissionCheckInRes>& onSuccess, const OnError& onError,
                                     const std::string& latitude, const std::string& longitude,
                                     const std::string& accuracy);
  // Takes numeric ids, although the request carries them as text; the conversion is done in the
  // method.
  static void GetLocationMissionReward(const OnSuccess<LocationMissionRewardRes>& onSuccess, const OnError& onError,
                                       const std::vector<int64_t>& missionDataIds);
};

class MigrationMissionApi {
 public:
  static constexpr const char* MigrationMissionDataUrl = Endpoints::MigrationMissionData.path;

  static void GetMigrationMissionDataList(const OnSuccess<MigrationMissionDataRes>& onSuccess,
                                          const OnError& onError = {});
};

}  // namespace Lumo
