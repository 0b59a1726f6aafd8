// Server calls for the event hub.
#pragma once

#include "api/callbacks.h"
#include "api/records/event_records.h"

namespace Lumo {

class EventApi {
 public:
  static void GetEventMenuDataList(const OnSuccess<UserEventMenuDataRes>& onSuccess, const OnError& onError,
                                   const OnNetworkError& onNetworkError, const std::vector<int>& missionMstIdList,
                                   const std::vector<int>& itemMstIdList, int eventItemMstId);
};

class EventCGApi {
 public:
  static void SendPotDataWatch(int questAlbumMstId, const OnSuccess<EventCGDSendPotataRes>& onSuccess,
                               const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
