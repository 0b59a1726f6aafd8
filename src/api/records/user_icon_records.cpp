// Compiles the descriptions of the symbol and icon records of user_records.h here, once for the whole program. The
// others are in user_records.cpp.
#include "api/records/user_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(SymbolDataListReq);
LUMO_RECORD_TYPE(IconDataListReq);
LUMO_RECORD_TYPE(SymbolDataListRes);
LUMO_RECORD_TYPE(EquipSymbolReq);
LUMO_RECORD_TYPE(EquipSymbolRes);
LUMO_RECORD_TYPE(EquipIconRes);
LUMO_RECORD_TYPE(IconDataListRes);
LUMO_RECORD_TYPE(EquipIconReq);

}  // namespace Lumo
