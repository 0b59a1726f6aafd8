// Compiles the descriptions of the records of token_records.h here, once for the whole program.
#include "api/records/token_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(CreateTokenReq);
LUMO_RECORD_TYPE(CreateTokenRes);

}  // namespace Lumo
