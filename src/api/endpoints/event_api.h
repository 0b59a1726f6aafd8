// Server calls for the event hub.
#pragma once

#include "api/callbacks.h"
#include "api/records/event_records.h"

namespace Lumo {

class EventApi {
 public:
  static constexpr const char* EventTopDataUrl = "/api/event_home/index";

  static void GetEventMenuDataList(const OnSuccess<UserEventMenuDataRes>& onSuccess, const OnError& onError,
                                   const OnNetworkError& onNetworkError, const std::vector<int>& missionMstIdList,
                                   const std::vector<int>& itemMstIdList, int eventItemMstId);
};

class EventCGApi {
 public:
  static constexpr const char* SendPotDataWatchUrl = "/api/quest/send_pot_data_questalbum_watch";

  static void SendPotDataWatch(int questAlbumMstId, const OnSuccess<EventCGDSendPotataRes>& onSuccess,
                               const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
