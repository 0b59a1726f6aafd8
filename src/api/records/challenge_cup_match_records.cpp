// Compiles the descriptions of the challenge cup's opponent, matching, battle and result records of
// challenge_cup_records.h here, once for the whole program. The others are in challenge_cup_records.cpp; the battle's
// answer is the arena's, in pvp_records.cpp.
#include "api/records/challenge_cup_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(ChallengeCupGetOpponentListReq);
LUMO_RECORD_TYPE(ChallengeCupRemachingOpponentListReq);
LUMO_RECORD_TYPE(OpponentChallengeCupUser);
LUMO_RECORD_TYPE(ChallengeCupGetOpponentListRes);
LUMO_RECORD_TYPE(ChallengeCupMatchReq);
LUMO_RECORD_TYPE(ChallengeCupMatchRes);
LUMO_RECORD_TYPE(ChallengeCupBattleReq);
LUMO_RECORD_TYPE(ChallengeCupResultReq);
LUMO_RECORD_TYPE(ChallengeCupResultRes);

}  // namespace Lumo
