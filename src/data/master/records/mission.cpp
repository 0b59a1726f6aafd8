// Compiles the descriptions of the records of mission.h here, once for the whole program.
#include "data/master/records/mission.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(MissionMstRecord);

}  // namespace Lumo
