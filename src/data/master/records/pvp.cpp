// Compiles the descriptions of the records of pvp.h here, once for the whole program.
#include "data/master/records/pvp.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(PvpRankMstRecord);
LUMO_MASTER_RECORD_TYPE(PvpRankRewardMstRecord);
LUMO_MASTER_RECORD_TYPE(PvpRankingMstRecord);
LUMO_MASTER_RECORD_TYPE(PvpRankingRewardMstRecord);
LUMO_MASTER_RECORD_TYPE(PvpConsecutiveVictoryBonusMstRecord);
LUMO_MASTER_RECORD_TYPE(PvpExDeckDamageBonusMstRecord);
LUMO_MASTER_RECORD_TYPE(PvpExDeckDamageCorrectionMstRecord);

}  // namespace Lumo
