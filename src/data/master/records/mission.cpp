// Compiles the descriptions of the records of mission.h here, once for the whole program.
#include "data/master/records/mission.h"

namespace Lumo {

LUMO_RECORD_TYPE(MissionMstRecord);

}  // namespace Lumo
