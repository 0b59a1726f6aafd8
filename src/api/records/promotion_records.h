// Requests and responses for the title screen's promotions.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/master/records/home.h"

namespace Lumo {

struct PromotionMstListReq : AppReqBase {};
LUMO_RECORD(PromotionMstListReq, AppReqBase);

struct PromotionMstReq : AppReqBase {};
LUMO_RECORD(PromotionMstReq, AppReqBase);

struct PromotionMstListRes : AppResBase {
  SharedList<PromotionMstRecord> promotionMstList;
};
LUMO_RECORD(PromotionMstListRes, AppResBase, promotionMstList);

struct PromotionMstRes : AppResBase {
  Shared<PromotionMstRecord> promotionMst;
};
LUMO_RECORD(PromotionMstRes, AppResBase, promotionMst);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/promotion_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
