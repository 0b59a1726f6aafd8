// Compiles the descriptions of the records of challenge_cup_records.h here, once for the whole program.
#include "data/player/records/challenge_cup_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(ChallengeCupDeckCardDataRecord);
LUMO_RECORD_TYPE(ChallengeCupCardDataRecord);
LUMO_RECORD_TYPE(ChallengeCupUserDataRecord);
LUMO_RECORD_TYPE(ChallengeCupUserSeasonDataRecord);
LUMO_RECORD_TYPE(ChallengeCupBattleData);
LUMO_RECORD_TYPE(RankingData);
LUMO_RECORD_TYPE(ChallengeCupRankingDataEntity);
LUMO_RECORD_TYPE(ChallengeCupRankEntity);

}  // namespace Lumo
