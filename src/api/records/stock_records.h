// Requests and responses for the reserve box.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Carries cards into and out of the reserve box, and covers reading the box, asking whether it can
// be extended and extending it. Reading, asking and extending need no fields in their requests,
// while the two moves send lists of card ids. CardDataRecord is only declared here, so code that
// uses its members must include the card header, as stock_records.cpp does.
struct CardDataRecord;

struct StockCardDataReq : AppReqBase {};
LUMO_RECORD(StockCardDataReq, AppReqBase);

struct CardStockExtendReq : AppReqBase {};
LUMO_RECORD(CardStockExtendReq, AppReqBase);

struct CardStockCheckExtendReq : AppReqBase {};
LUMO_RECORD(CardStockCheckExtendReq, AppReqBase);

struct StockCardDataRes : AppResBase {
  SharedList<CardDataRecord> CardDataList;
};
LUMO_RECORD(StockCardDataRes, AppResBase, CardDataList);

struct CardStockExtendRes : AppResBase {
  Shared<UserDataRecord> UserData;
};
LUMO_RECORD(CardStockExtendRes, AppResBase, UserData);

// Answers the check alone; the changed user record comes with CardStockExtendRes.
struct CardStockCheckExtendRes : AppResBase {
  bool canExtendCardStock = false;
};
LUMO_RECORD(CardStockCheckExtendRes, AppResBase, canExtendCardStock);

struct CardToStockReq : AppReqBase {
  // The ids are 64-bit, so don't pass them through an int on the way.
  std::vector<int64_t> cardDataIdList;
};
LUMO_RECORD(CardToStockReq, AppReqBase, cardDataIdList);

struct CardFromStockReq : AppReqBase {
  std::vector<int64_t> cardDataIdList;
};
LUMO_RECORD(CardFromStockReq, AppReqBase, cardDataIdList);

// Has the same shape as CardFromStockRes, yet they are separate types, so the direction of the
// move stays visible in the code.
struct CardToStockRes : AppResBase {
  SharedList<CardDataRecord> CardDataList;
};
LUMO_RECORD(CardToStockRes, AppResBase, CardDataList);

struct CardFromStockRes : AppResBase {
  SharedList<CardDataRecord> CardDataList;
};
LUMO_RECORD(CardFromStockRes, AppResBase, CardDataList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/stock_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
