// Compiles the descriptions of the records of pvp_records.h here, once for the whole program. Those of the arena's
// opening and parties are in pvp_deck_records.cpp.
#include "api/records/pvp_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(PvpDataReq);
LUMO_RECORD_TYPE(PvpDataRes);
LUMO_RECORD_TYPE(PvpUserDataRes);
LUMO_RECORD_TYPE(PvpMatchingRes);
LUMO_RECORD_TYPE(PvpBattleReq);
LUMO_RECORD_TYPE(PvpBattleRes);
LUMO_RECORD_TYPE(PvpResultReq);
LUMO_RECORD_TYPE(PvpResultRes);
LUMO_RECORD_TYPE(PvpRewardRes);
LUMO_RECORD_TYPE(PvpQuitBattleReq);
LUMO_RECORD_TYPE(PvpQuitBattleRes);

}  // namespace Lumo
