// Requests and responses for the two present boxes.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/item_records.h"
#include "data/player/records/present_data_record.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Pages through the present box and its history, and receives presents by id. Both answers use
// PresentDataRecord, while the requests differ in their order type. CardDataRecord is only
// declared here; present_records.cpp includes its full definition before compiling the
// descriptions, and code that reads a received card must do the same.
struct CardDataRecord;

struct PresentSortOrder {
  // Text here, although the same name in PresentReceiveDataReq is a list of 64-bit ids.
  std::string presentDataId;
};
LUMO_RECORD(PresentSortOrder, void, presentDataId);

struct PresentDataReq : AppReqBase {
  int page = 0;
  Shared<PresentSortOrder> order;
};
LUMO_RECORD(PresentDataReq, AppReqBase, page, order);

struct PresentDataRes : AppResBase {
  SharedList<PresentDataRecord> PresentDataList;
  // A number of its own, not derived from the list: with paged requests, do not assume that it
  // equals the list's size.
  int count = 0;
};
LUMO_RECORD(PresentDataRes, AppResBase, PresentDataList, count);

struct PresentHistoryDataRes : AppResBase {
  SharedList<PresentDataRecord> PresentDataList;
  int count = 0;
};
LUMO_RECORD(PresentHistoryDataRes, AppResBase, PresentDataList, count);

// The history is ordered by receivedTime where the box uses presentDataId, so the two requests
// cannot share one order type.
struct HistorySortOrder {
  std::string receivedTime;
};
LUMO_RECORD(HistorySortOrder, void, receivedTime);

struct PresentHistoryDataReq : AppReqBase {
  int page = 0;
  Shared<HistorySortOrder> order;
};
LUMO_RECORD(PresentHistoryDataReq, AppReqBase, page, order);

struct PresentReceiveDataReq : AppReqBase {
  std::vector<int64_t> presentDataId;
};
LUMO_RECORD(PresentReceiveDataReq, AppReqBase, presentDataId);

struct PresentReceiveDataRes : AppResBase {
  // Tells which presents were received; compare it with the requested ids instead of assuming that
  // all of them were.
  std::vector<int64_t> receivedPresentDataIdList;
  SharedList<CardDataRecord> CardDataList;
  SharedList<ItemDataRecord> ItemDataList;
  Shared<UserDataRecord> UserData;
  std::vector<std::string> achievementMissionTitleList;
  SharedList<UserIconDataRecord> userIconDataList;
  SharedList<UserSymbolDataRecord> userSymbolDataList;
};
LUMO_RECORD(PresentReceiveDataRes, AppResBase, receivedPresentDataIdList, CardDataList, ItemDataList, UserData,
            achievementMissionTitleList, userIconDataList, userSymbolDataList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/present_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
