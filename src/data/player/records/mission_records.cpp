// Compiles the descriptions of the records of mission_records.h here, once for the whole program.
#include "data/player/records/mission_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(UserMissionDataRecord);
LUMO_RECORD_TYPE(LocationMissionData);

}  // namespace Lumo
