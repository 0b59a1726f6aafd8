// Compiles the descriptions of the records of formation.h here, once for the whole program.
#include "data/master/records/formation.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(FormationMstRecord);
LUMO_MASTER_RECORD_TYPE(FormationLevelMstRecord);
LUMO_MASTER_RECORD_TYPE(FixedDeckMstRecord);

}  // namespace Lumo
