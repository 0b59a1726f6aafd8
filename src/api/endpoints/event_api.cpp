/*
 * Builds the event requests and hands the callbacks straight to the post. There are no hooks here,
 * so nothing from an answer is kept locally; a caller that needs the data later must store it in
 * its own onSuccess.
 */
#include "api/endpoints/event_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

void EventApi::GetEventMenuDataList(const OnSuccess<UserEventMenuDataRes>& onSuccess, const OnError& onError,
                                    const OnNetworkError& onNetworkError, const std::vector<int>& missionMstIdList,
                                    const std::vector<int>& itemMstIdList, int eventItemMstId) {
  // The id lists are copied into the request, so the caller's vectors need not outlive this call.
  // Empty lists are sent as they are.
  const UserEventMenuDataReq request{
      .missionMstIdList = missionMstIdList, .itemMstIdList = itemMstIdList, .eventItemMstId = eventItemMstId};
  AppMsgPackDataApi::Post(Endpoints::EventTopData, request, onSuccess, onError, onNetworkError);
}

void EventCGApi::SendPotDataWatch(int questAlbumMstId, const OnSuccess<EventCGDSendPotataRes>& onSuccess,
                                  const OnError& onError, const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::SendPotDataWatch, EventCGDSendPotataReq{.questAlbumMstId = questAlbumMstId},
                          onSuccess, onError, onNetworkError);
}

}  // namespace Lumo
