// Compiles the descriptions of the records of formation_records.h here, once for the whole program.
#include "api/records/formation_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(GetFormationReq);
LUMO_RECORD_TYPE(FormationDataRes);
LUMO_RECORD_TYPE(EnhanceFormationReq);
LUMO_RECORD_TYPE(EnhanceFormationDataRes);
LUMO_RECORD_TYPE(EnhanceFormationDataListRes);

}  // namespace Lumo
