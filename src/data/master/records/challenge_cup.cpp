// Compiles the descriptions of the records of challenge_cup.h here, once for the whole program.
#include "data/master/records/challenge_cup.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(ChallengeCupMstRecord);
LUMO_RECORD_TYPE(ChallengeCupRuleMstRecord);
LUMO_MASTER_RECORD_TYPE(ChallengeCupPointAchievementMstRecord);
LUMO_MASTER_RECORD_TYPE(ChallengeCupPointAchievementRewardMstRecord);
LUMO_MASTER_RECORD_TYPE(ChallengeCupRankingMstRecord);
LUMO_MASTER_RECORD_TYPE(ChallengeCupRankingRewardMstRecord);
LUMO_MASTER_RECORD_TYPE(ChallengeCupConsecutiveVictoryBonusMstRecord);

}  // namespace Lumo
