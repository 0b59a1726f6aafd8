// Compiles the descriptions of the records of user_records.h here, once for the whole program.
#include "data/player/records/user_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(UserDataRecord);
LUMO_RECORD_TYPE(TutorialDataRecord);
LUMO_RECORD_TYPE(UserTutorialDataRecord);
LUMO_RECORD_TYPE(LoginBonusDataRecord);
LUMO_RECORD_TYPE(UserIconDataRecord);
LUMO_RECORD_TYPE(UserSymbolDataRecord);

}  // namespace Lumo
