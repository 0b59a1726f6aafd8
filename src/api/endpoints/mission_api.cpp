/*
 * Posts the mission requests: listing missions, receiving rewards, looking missions up by master
 * id and counting a guild visit. The first three forward the caller's handlers to
 * AppMsgPackDataApi::Post, while the guild visit supplies its own error handler and retry rule. No
 * answer is stored here.
 */
#include "api/endpoints/mission_api.h"

#include "api/app_msg_pack_data_api.h"
#include "api/retry_manager.h"

namespace Lumo {

void MissionApi::GetMissionDataList(const OnSuccess<UserMissionDataRes>& onSuccess, const OnError& onError,
                                    int category, int type) {
  // Category and type are sent as given; neither is checked or translated.
  const UserMissionDataReq request{.category = category, .type = type};
  AppMsgPackDataApi::Post(Endpoints::MissionData, request, onSuccess, onError);
}

void MissionApi::GetMissionReceiveDataList(const OnSuccess<MissionReceiveDataRes>& onSuccess, const OnError& onError,
                                           const std::vector<int64_t>& userMissionDataId) {
  AppMsgPackDataApi::Post(Endpoints::MissionReceive, MissionReceiveDataReq{.userMissionDataId = userMissionDataId},
                          onSuccess, onError);
}

void MissionApi::GetMissionDataByMstIdList(const OnSuccess<UserMissionDataByMstIdsRes>& onSuccess,
                                           const OnError& onError, const OnNetworkError& onNetworkError,
                                           const std::vector<int>& missionMstIdList,
                                           const std::vector<int>& itemMstIdList) {
  // The two lists fill separate fields and need not have the same length. Either may be empty, and
  // the request is still posted.
  const UserMissionDataByMstIdsReq request{.missionMstIdList = missionMstIdList, .itemMstIdList = itemMstIdList};
  AppMsgPackDataApi::Post(Endpoints::GetUserMissionDataByMissionMstIdList, request, onSuccess, onError, onNetworkError);
}

void MissionApi::CountUpGuildVisit(const OnSuccess<GuildVisitMissionRes>& onSuccess) {
  constexpr int kUnseenRetries = 2;
  // The error handler is deliberately empty, so a refusal has no effect here. The retry rule takes
  // the argument place where GetMissionDataByMstIdList passes onNetworkError, which is why this
  // method offers callers no network handler.
  AppMsgPackDataApi::Post(Endpoints::MissionCountUpGuildVisit, GuildVisitMissionReq{}, onSuccess,
                          Unowned([](const Errors&) {}), RetryManager::RetryUnseen(kUnseenRetries));
}

}  // namespace Lumo
