// Server calls for the home screen's summary.
#pragma once

#include "api/callbacks.h"
#include "api/records/home_records.h"

namespace Lumo {

class HomeApi {
 public:
  static constexpr const char* HomeDataUrl = Endpoints::HomeData.path;

  static void GetHomeDataList(const OnSuccess<HomeDataRes>& onSuccess, const OnError& onError = {},
                              const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
