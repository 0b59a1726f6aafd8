// Compiles the descriptions of the records of challenge_cup.h here, once for the whole program.
#include "data/master/records/challenge_cup.h"

namespace Lumo {

LUMO_RECORD_TYPE(ChallengeCupMstRecord);
LUMO_RECORD_TYPE(ChallengeCupRuleMstRecord);
LUMO_RECORD_TYPE(ChallengeCupPointAchievementMstRecord);
LUMO_RECORD_TYPE(ChallengeCupPointAchievementRewardMstRecord);
LUMO_RECORD_TYPE(ChallengeCupRankingMstRecord);
LUMO_RECORD_TYPE(ChallengeCupRankingRewardMstRecord);
LUMO_RECORD_TYPE(ChallengeCupConsecutiveVictoryBonusMstRecord);

}  // namespace Lumo
