// Compiles the descriptions of the records of location_mission_records.h here, once for the whole program.
#include "api/records/location_mission_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(LocationMissionListReq);
LUMO_RECORD_TYPE(LocationMissionDataRes);
LUMO_RECORD_TYPE(LocationMissionCheckInReq);
LUMO_RECORD_TYPE(LocationMissionCheckInRes);
LUMO_RECORD_TYPE(LocationMissionRewardReq);
LUMO_RECORD_TYPE(LocationMissionRewardRes);
LUMO_RECORD_TYPE(MigrationMissionDataReq);
LUMO_RECORD_TYPE(MigrationMissionDataRes);

}  // namespace Lumo
