// Compiles the descriptions of the records of raid_records.h here, once for the whole program.
#include "data/player/records/raid_records.h"
#include "data/player/records/card_records.h"

namespace Lumo::Raid {

LUMO_RECORD_TYPE(CardDataMapRecord);

}  // namespace Lumo::Raid

namespace Lumo {

LUMO_RECORD_TYPE(UserLeaderIconRecord);
LUMO_RECORD_TYPE(RaidBattleDataRecord);
LUMO_RECORD_TYPE(RaidBattleEntryDataRecord);
LUMO_RECORD_TYPE(RaidUserChallengeDataRecord);

}  // namespace Lumo
