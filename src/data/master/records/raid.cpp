// Compiles the descriptions of the records of raid.h here, once for the whole program.
#include "data/master/records/raid.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(RaidMstRecord);
LUMO_MASTER_RECORD_TYPE(RaidStageMstRecord);
LUMO_MASTER_RECORD_TYPE(RaidEnemyMstRecord);
LUMO_MASTER_RECORD_TYPE(RaidBattleRewardMstRecord);

namespace Raid {

LUMO_RECORD_TYPE(RaidBattleRewardMstRecord);
LUMO_RECORD_TYPE(RaidEnemyMstRecord);

}  // namespace Raid

}  // namespace Lumo
