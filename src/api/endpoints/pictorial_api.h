// Server calls for the card encyclopedia.
#pragma once

#include "api/callbacks.h"
#include "api/records/pictorial_records.h"

namespace Lumo {

// Loading refreshes the local encyclopedia repositories, while the mission call leaves them
// untouched and reports only to its callbacks.
class PictorialApi {
 public:
  static constexpr const char* PictorialDataUrl = Endpoints::PictorialData.path;
  static constexpr const char* PictorialMissionUrl = Endpoints::PictorialMission.path;

  // The returned ApiCall refers to the request; the records arrive through onSuccess.
  static ApiCall GetPictorialData(const OnSuccess<PictorialDataRes>& onSuccess, const OnError& onError = {},
                                  const OnNetworkError& onNetworkError = {});
  static void AddPictorialMission(const OnSuccess<PictorialMissionRes>& onSuccess, const OnError& onError = {});
};

}  // namespace Lumo
