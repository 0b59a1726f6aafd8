// Compiles the descriptions of the records of login_records.h here, once for the whole program.
#include "api/records/login_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(LoginReq);
LUMO_RECORD_TYPE(LoginRes);
LUMO_RECORD_TYPE(DevPrepareUserRequest);

}  // namespace Lumo
