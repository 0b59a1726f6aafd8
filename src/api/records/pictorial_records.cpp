// Compiles the descriptions of the records of pictorial_records.h here, once for the whole program.
#include "api/records/pictorial_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(PictorialDataReq);
LUMO_RECORD_TYPE(PictorialMissionReq);
LUMO_RECORD_TYPE(PictorialDataRes);
LUMO_RECORD_TYPE(PictorialMissionRes);

}  // namespace Lumo
