// Server calls for missions.
#pragma once

#include "api/callbacks.h"
#include "api/records/mission_records.h"

namespace Lumo {

class MissionApi {
 public:
  static void GetMissionDataList(const OnSuccess<UserMissionDataRes>& onSuccess, const OnError& onError, int category,
                                 int type);
  static void GetMissionReceiveDataList(const OnSuccess<MissionReceiveDataRes>& onSuccess, const OnError& onError,
                                        const std::vector<int64_t>& userMissionDataId);
  static void GetMissionDataByMstIdList(const OnSuccess<UserMissionDataByMstIdsRes>& onSuccess, const OnError& onError,
                                        const OnNetworkError& onNetworkError, const std::vector<int>& missionMstIdList,
                                        const std::vector<int>& itemMstIdList);
  // Tells the server that the player has entered the guild, for the missions that count a visit. Nothing waits on it:
  // a refusal or a failure shows nothing (RetryManager::RetryUnseen), and a visit that is lost is made up by the next.
  static void CountUpGuildVisit(const OnSuccess<GuildVisitMissionRes>& onSuccess = {});
};

}  // namespace Lumo
