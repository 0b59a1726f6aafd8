/*
 * Sends the requests for check-in and migration missions. Each method packs its arguments into a
 * request record and hands it to AppMsgPackDataApi::Post with the matching endpoint and the
 * caller's callbacks. No player repository is written here, so whatever the caller wants to keep
 * from an answer it must take in its own onSuccess.
 */
#include "api/endpoints/location_mission_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

void LocationMissionApi::GetLocationMissionDataList(const OnSuccess<LocationMissionDataRes>& onSuccess,
                                                    const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::LocationMissionList, LocationMissionListReq{}, onSuccess, onError);
}

void LocationMissionApi::CheckInLocationMission(const OnSuccess<LocationMissionCheckInRes>& onSuccess,
                                                const OnError& onError, const std::string& latitude,
                                                const std::string& longitude, const std::string& accuracy) {
  // The position and its accuracy travel as the text the caller gives. Nothing is parsed or
  // range-checked here, so the number format is the caller's choice.
  const LocationMissionCheckInReq request{.latitude = latitude, .longitude = longitude, .accuracy = accuracy};
  AppMsgPackDataApi::Post(Endpoints::LocationMissionCheckIn, request, onSuccess, onError);
}

void LocationMissionApi::GetLocationMissionReward(const OnSuccess<LocationMissionRewardRes>& onSuccess,
                                                  const OnError& onError, const std::vector<int64_t>& missionDataIds) {
  LocationMissionRewardReq request;
  // The ids travel as decimal text: {12, 34} becomes "12", "34". Order and duplicates are kept,
  // and an empty vector still posts a request, with no ids added.
  for (const int64_t id : missionDataIds) request.locationMissionDataIdList.push_back(std::to_string(id));
  AppMsgPackDataApi::Post(Endpoints::LocationMissionReward, request, onSuccess, onError);
}

void MigrationMissionApi::GetMigrationMissionDataList(const OnSuccess<MigrationMissionDataRes>& onSuccess,
                                                      const OnError& onError) {
  AppMsgPackDataApi::Post(Endpoints::MigrationMissionData, MigrationMissionDataReq{}, onSuccess, onError);
}

}  // namespace Lumo
