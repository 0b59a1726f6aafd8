// Compiles the descriptions of the records of pvp.h here, once for the whole program.
#include "data/master/records/pvp.h"

namespace Lumo {

LUMO_RECORD_TYPE(PvpRankMstRecord);
LUMO_RECORD_TYPE(PvpRankRewardMstRecord);
LUMO_RECORD_TYPE(PvpRankingMstRecord);
LUMO_RECORD_TYPE(PvpRankingRewardMstRecord);
LUMO_RECORD_TYPE(PvpConsecutiveVictoryBonusMstRecord);
LUMO_RECORD_TYPE(PvpExDeckDamageBonusMstRecord);
LUMO_RECORD_TYPE(PvpExDeckDamageCorrectionMstRecord);

}  // namespace Lumo
