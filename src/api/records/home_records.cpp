// Compiles the descriptions of the records of home_records.h here, once for the whole program.
#include "api/records/home_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(HomeDataReq);
LUMO_RECORD_TYPE(HomeDataRes);

}  // namespace Lumo
