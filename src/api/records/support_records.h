// Requests and responses for the development-support endpoints.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/user_records.h"

namespace Lumo {

// Lets development tools set tutorial progress and hand out cards, items, money and friend points.
// The tutorial request has the same fields as UserTutorialFinishDataReq except qvQuest, and they
// are kept in step by hand because the two structs share no code. Each present request wraps a
// list of small entry records, so one call can carry several presents.
struct SupportUserTutorialFinishDataReq : AppReqBase {
  int questClear1_3 = 0;
  int questClear1_10 = 0;
  int questClear1_20 = 0;
  int questClear3_20 = 0;
  int gearCardLimitBreak = 0;
};
LUMO_RECORD(SupportUserTutorialFinishDataReq, AppReqBase, questClear1_3, questClear1_10, questClear1_20, questClear3_20,
            gearCardLimitBreak);

struct SupportUserTutorialDataRes : AppResBase {
  Shared<UserTutorialDataRecord> userTutorialData;
};
LUMO_RECORD(SupportUserTutorialDataRes, AppResBase, userTutorialData);

// An entry travels inside a request and isn't one itself, so it has no request base and its
// description gives void in that place. Two entries, say card 10 with num 1 and card 11 with num
// 5, fit in one presentList.
struct PresentSupportCardDataItem {
  int cardMstId = 0;
  int num = 0;
};
LUMO_RECORD(PresentSupportCardDataItem, void, cardMstId, num);

struct PresentSupportCardDataReq : AppReqBase {
  SharedList<PresentSupportCardDataItem> presentList;
};
LUMO_RECORD(PresentSupportCardDataReq, AppReqBase, presentList);

struct PresentSupportItemDataItem {
  int itemMstId = 0;
  int num = 0;
};
LUMO_RECORD(PresentSupportItemDataItem, void, itemMstId, num);

struct PresentSupportItemDataReq : AppReqBase {
  SharedList<PresentSupportItemDataItem> presentList;
};
LUMO_RECORD(PresentSupportItemDataReq, AppReqBase, presentList);

// Here virtualMoney stands where the card and item entries have a master id; num is a separate
// value beside it.
struct PresentSupportMoneyDataItem {
  int virtualMoney = 0;
  int num = 0;
};
LUMO_RECORD(PresentSupportMoneyDataItem, void, virtualMoney, num);

struct PresentSupportMoneyDataReq : AppReqBase {
  SharedList<PresentSupportMoneyDataItem> presentList;
};
LUMO_RECORD(PresentSupportMoneyDataReq, AppReqBase, presentList);

struct PresentSupportFriendPtDataItem {
  int friendPoint = 0;
  int num = 0;
};
LUMO_RECORD(PresentSupportFriendPtDataItem, void, friendPoint, num);

struct PresentSupportFriendPtDataReq : AppReqBase {
  SharedList<PresentSupportFriendPtDataItem> presentList;
};
LUMO_RECORD(PresentSupportFriendPtDataReq, AppReqBase, presentList);

// Has no fields, so it tells the caller nothing about the single entries.
struct PresentSupportDataRes : AppResBase {};
LUMO_RECORD(PresentSupportDataRes, AppResBase);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/support_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
