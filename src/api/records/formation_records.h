// Requests and responses for formations.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/deck_records.h"
#include "data/player/records/item_records.h"
#include "data/player/records/user_records.h"

namespace Lumo {

struct GetFormationReq : AppReqBase {};
LUMO_RECORD(GetFormationReq, AppReqBase);

struct FormationDataRes : AppResBase {
  SharedList<UserFormationDataRecord> formationData;
};
LUMO_RECORD(FormationDataRes, AppResBase, formationData);

struct EnhanceFormationReq : AppReqBase {
  int formationDataId = 0;
  // Starts at 0, as formationDataId does, so a caller has to set both: a default-made request
  // names no real count.
  int times = 0;
};
LUMO_RECORD(EnhanceFormationReq, AppReqBase, formationDataId, times);

struct EnhanceFormationDataRes : AppResBase {
  Shared<UserDataRecord> UserData;
  Shared<UserFormationDataRecord> FormationData;
  SharedList<ItemDataRecord> itemDataList;
  std::vector<std::string> achievementMissionTitleList;
  // False until set, so a record that was never filled reads as a failure and not as a success.
  bool isSuccess = false;
};
LUMO_RECORD(EnhanceFormationDataRes, AppResBase, UserData, FormationData, itemDataList, achievementMissionTitleList,
            isSuccess);

// Wraps whole EnhanceFormationDataRes records, which derive from AppResBase themselves. The outer
// record has no isSuccess of its own, so a caller has to look at the flag of each element; an
// empty contentList gives no flag to look at.
struct EnhanceFormationDataListRes : AppResBase {
  SharedList<EnhanceFormationDataRes> contentList;
};
LUMO_RECORD(EnhanceFormationDataListRes, AppResBase, contentList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/formation_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
