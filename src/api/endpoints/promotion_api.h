// Server calls for the title screen's promotions.
#pragma once

#include "api/callbacks.h"
#include "api/records/promotion_records.h"

namespace Lumo {

// Nothing is cached, so each call posts a new request and the caller keeps what it needs.
class PromotionApi {
 public:
  static constexpr const char* GetPromotionMstUrl = Endpoints::GetPromotionMst.path;
  static constexpr const char* GetTopPromotionMstUrl = Endpoints::GetTopPromotionMst.path;

  // Answers with a list type, while GetTopPromotionMst answers with PromotionMstRes; the two need
  // separate success handlers.
  static void GetPromotionMstList(const OnSuccess<PromotionMstListRes>& onSuccess, const OnError& onError = {},
                                  const OnNetworkError& onNetworkError = {});
  static void GetTopPromotionMst(const OnSuccess<PromotionMstRes>& onSuccess, const OnError& onError = {},
                                 const OnNetworkError& onNetworkError = {});
};

}  // namespace Lumo
