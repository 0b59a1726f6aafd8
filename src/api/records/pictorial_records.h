// Requests and responses for the card encyclopedia.
#pragma once

#include "api/records/api_endpoint.h"
#include "api/records/record_bases.h"
#include "data/player/records/pictorial_records.h"

namespace Lumo {

// Pairs two requests that add nothing to their base with the answers for card data and mission
// titles. The header included from data/player has the same file name as this one, so the full
// path in the include is what tells them apart.
struct PictorialDataReq : AppReqBase {};
LUMO_RECORD(PictorialDataReq, AppReqBase);

struct PictorialMissionReq : AppReqBase {};
LUMO_RECORD(PictorialMissionReq, AppReqBase);

struct PictorialDataRes : AppResBase {
  // Three separate lists with different element types; nothing here promises equal lengths or a
  // matching order, so do not pair them by index.
  SharedList<PictorialDataRecord> pictorialData;
  SharedList<PictorialExpertDataRecord> pictorialExpertData;
  SharedList<PictorialRareBreakDataRecord> pictorialRareBreakData;
};
LUMO_RECORD(PictorialDataRes, AppResBase, pictorialData, pictorialExpertData, pictorialRareBreakData);

struct PictorialMissionRes : AppResBase {
  std::vector<std::string> achievementMissionTitleList;
};
LUMO_RECORD(PictorialMissionRes, AppResBase, achievementMissionTitleList);

// The endpoints of these records.
namespace Endpoints {
#include "api/records/pictorial_endpoints.def"

}  // namespace Endpoints

}  // namespace Lumo
