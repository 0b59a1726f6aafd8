/*
 * Posts two promotion requests, one for a list and one for the top promotion. Both send a default
 * request record and pass the answer to the caller without storing it.
 */
#include "api/endpoints/promotion_api.h"

#include "api/app_msg_pack_data_api.h"

namespace Lumo {

void PromotionApi::GetPromotionMstList(const OnSuccess<PromotionMstListRes>& onSuccess, const OnError& onError,
                                       const OnNetworkError& onNetworkError) {
  // PromotionMstListReq and PromotionMstReq are separate types although neither is given values
  // here.
  AppMsgPackDataApi::Post(Endpoints::GetPromotionMst, PromotionMstListReq{}, onSuccess, onError, onNetworkError);
}

void PromotionApi::GetTopPromotionMst(const OnSuccess<PromotionMstRes>& onSuccess, const OnError& onError,
                                      const OnNetworkError& onNetworkError) {
  AppMsgPackDataApi::Post(Endpoints::GetTopPromotionMst, PromotionMstReq{}, onSuccess, onError, onNetworkError);
}

}  // namespace Lumo
