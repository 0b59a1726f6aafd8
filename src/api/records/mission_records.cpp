// Compiles the descriptions of the records of mission_records.h here, once for the whole program.
#include "api/records/mission_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(UserMissionDataReq);
LUMO_RECORD_TYPE(UserMissionDataRes);
LUMO_RECORD_TYPE(MissionReceiveDataReq);
LUMO_RECORD_TYPE(MissionReceiveDataRes);
LUMO_RECORD_TYPE(UserMissionDataByMstIdsReq);
LUMO_RECORD_TYPE(UserMissionDataByMstIdsRes);
LUMO_RECORD_TYPE(GuildVisitMissionReq);
LUMO_RECORD_TYPE(GuildVisitMissionRes);

}  // namespace Lumo
