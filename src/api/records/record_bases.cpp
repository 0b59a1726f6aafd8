// Compiles the descriptions of the records of record_bases.h here, once for the whole program.
#include "api/records/record_bases.h"

namespace Lumo {

LUMO_RECORD_TYPE(AppReqBase);
LUMO_RECORD_TYPE(AppResBase);

}  // namespace Lumo
