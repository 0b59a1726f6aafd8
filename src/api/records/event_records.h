// Requests and responses for the event hub.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/item_records.h"
#include "data/player/records/mission_records.h"

namespace Lumo {

struct UserEventMenuDataReq : AppReqBase {
  std::vector<int> missionMstIdList;
  std::vector<int> itemMstIdList;
  // A single id beside the two lists. It is 0 until set, so a request that leaves it alone cannot
  // be told from one that means 0.
  int eventItemMstId = 0;
};
LUMO_RECORD(UserEventMenuDataReq, AppReqBase, missionMstIdList, itemMstIdList, eventItemMstId);

struct UserEventMenuDataRes : AppResBase {
  SharedList<UserMissionDataRecord> UserMissionDataList;
  // Titles as text, with no ids, so an entry cannot be matched by id to a record of
  // UserMissionDataList.
  std::vector<std::string> achievementMissionTitleList;
  // One record, not a list, although the request can name several items in itemMstIdList.
  Shared<ItemTotalDataRecord> ItemTotalData;
};
LUMO_RECORD(UserEventMenuDataRes, AppResBase, UserMissionDataList, achievementMissionTitleList, ItemTotalData);

struct EventCGDSendPotataReq : AppReqBase {
  int questAlbumMstId = 0;
};
LUMO_RECORD(EventCGDSendPotataReq, AppReqBase, questAlbumMstId);

// Adds no field to AppResBase, but still takes its LUMO_RECORD line here and its LUMO_RECORD_TYPE
// line in the .cpp, as the records with fields do.
struct EventCGDSendPotataRes : AppResBase {};
LUMO_RECORD(EventCGDSendPotataRes, AppResBase);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/event_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
