// Server calls for gachas.
#pragma once

#include "api/callbacks.h"
#include "api/records/gacha_records.h"

namespace Lumo {

// Static calls for listing, drawing and choosing a desired card, together with the error codes
// that belong to them.
class GachaApi {
 public:
  static constexpr const char* GachaIndexUrl = Endpoints::GachaIndex.path;
  static constexpr const char* GachaDrawUrl = Endpoints::GachaDraw.path;
  static constexpr const char* GachaSetDesiredCardUrl = Endpoints::GachaSetDesiredCard.path;
  // The four codes run from 100 to 103. The methods here do not test them; they pass onError on as
  // it is, so telling the codes apart is the handler's task.
  static constexpr int ERROR_CODE_GACHA_MST = 100;
  static constexpr int ERROR_CODE_SHORTAGE_GACHA_COST = 101;
  static constexpr int ERROR_CODE_GACHA_MISMATCH = 102;
  static constexpr int ERROR_CODE_APP_UPDATE = 103;

  static ApiCall GetGachaIndex(const OnSuccess<GachaIndexRes>& onSuccess, const OnError& onError = {});
  static ApiCall DrawGacha(int gachaMstId, const OnSuccess<GachaDrawRes>& onSuccess, const OnError& onError = {});
  static ApiCall GachaSetDesiredCard(int gachaMstId, int cardMstId, const OnSuccess<GachaSetDesiredCardRes>& onSuccess,
                                     const OnError& onError = {});
};

}  // namespace Lumo
