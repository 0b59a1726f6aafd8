// Compiles the descriptions of the records of containers.h here, once for the whole program.
#include "api/records/containers.h"

namespace Lumo {

LUMO_RECORD_TYPE(VoskEmptyReq);
LUMO_RECORD_TYPE(VoskEmptyRes);
LUMO_RECORD_TYPE(VoskResError);
LUMO_RECORD_TYPE(VoskReqContainer);
LUMO_RECORD_TYPE(VoskResContainer);

}  // namespace Lumo
