// Compiles the descriptions of the raid's battle and deck records of raid_records.h here, once for the whole program.
// The others are in raid_records.cpp.
#include "api/records/raid_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(StartRaidBattleReq);
LUMO_RECORD_TYPE(StartRaidBattleRes);
LUMO_RECORD_TYPE(FinishRaidBattleReq);
LUMO_RECORD_TYPE(FinishRaidBattleRes);
LUMO_RECORD_TYPE(RaidInitDeckReq);
LUMO_RECORD_TYPE(RaidInitDeckRes);
LUMO_RECORD_TYPE(EditDeckRes);
LUMO_RECORD_TYPE(EditDeckReq);

}  // namespace Lumo
