// Server calls for missions.
#pragma once

#include "api/callbacks.h"
#include "api/records/mission_records.h"

namespace Lumo {

class MissionApi {
 public:
  static constexpr const char* MissionDataUrl = Endpoints::MissionData.path;
  static constexpr const char* MissionReceiveUrl = Endpoints::MissionReceive.path;
  static constexpr const char* GetUserMissionDataByMissionMstIdListUrl =
      Endpoints::GetUserMissionDataByMissionMstIdList.path;

  static void GetMissionDataList(const OnSuccess<UserMissionDataRes>& onSuccess, const OnError& onError, int category,
                                 int type);
  static void GetMissionReceiveDataList(const OnSuccess<MissionReceiveDataRes>& onSuccess, const OnError& onError,
                                        const std::vector<int64_t>& userMissionDataId);
  static void GetMissionDataByMstIdList(const OnSuccess<UserMissionDataByMstIdsRes>& onSuccess, const OnError& onError,
                                        const OnNetworkError& onNetworkError, const std::vector<int>& missionMstIdList,
                                        const std::vector<int>& itemMstIdList);
};

}  // namespace Lumo
