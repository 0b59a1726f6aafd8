// Compiles the descriptions of the records of user_records.h here, once for the whole program. Those of the symbols
// and icons are in user_icon_records.cpp.
#include "api/records/user_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(UserDataReq);
LUMO_RECORD_TYPE(ItemDataReq);
LUMO_RECORD_TYPE(LoginBonusDataReq);
LUMO_RECORD_TYPE(AddLoginBonusReq);
LUMO_RECORD_TYPE(UserDataRes);
LUMO_RECORD_TYPE(ItemDataRes);
LUMO_RECORD_TYPE(UseItemReq);
LUMO_RECORD_TYPE(UseItemRes);
LUMO_RECORD_TYPE(LoginBonusDataRes);
LUMO_RECORD_TYPE(HelpBoxRecord);
LUMO_RECORD_TYPE(AddLoginBonusRes);
LUMO_RECORD_TYPE(UserUpdateReq);
LUMO_RECORD_TYPE(UserUpdateRes);
LUMO_RECORD_TYPE(MaintenanceRes);

}  // namespace Lumo
