// Compiles the descriptions of the records of formation.h here, once for the whole program.
#include "data/master/records/formation.h"

namespace Lumo {

LUMO_RECORD_TYPE(FormationMstRecord);
LUMO_RECORD_TYPE(FormationLevelMstRecord);
LUMO_RECORD_TYPE(FixedDeckMstRecord);

}  // namespace Lumo
