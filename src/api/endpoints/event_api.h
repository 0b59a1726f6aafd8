// Server calls for the event hub.
#pragma once

#include "api/callbacks.h"
#include "api/records/event_records.h"

namespace Lumo {

// Fetches the data of the event menu for the missions and items the caller lists. No argument has
// a default, so a caller without handlers must pass empty callbacks explicitly.
class EventApi {
 public:
  static constexpr const char* EventTopDataUrl = Endpoints::EventTopData.path;

  static void GetEventMenuDataList(const OnSuccess<UserEventMenuDataRes>& onSuccess, const OnError& onError,
                                   const OnNetworkError& onNetworkError, const std::vector<int>& missionMstIdList,
                                   const std::vector<int>& itemMstIdList, int eventItemMstId);
};

// Separate from EventApi and without shared state; it reports one album entry by its master id.
class EventCGApi {
 public:
  static constexpr const char* SendPotDataWatchUrl = Endpoints::SendPotDataWatch.path;

  static void SendPotDataWatch(int questAlbumMstId, const OnSuccess<EventCGDSendPotataRes>& onSuccess,
                               const OnError& onError = {}, const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
