// Compiles the descriptions of the records of challenge_cup_records.h here, once for the whole program.
#include "api/records/challenge_cup_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(ChallengeCupUserDataReq);
LUMO_RECORD_TYPE(ChallengeCupUserDataRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataSetRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataListRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataEditRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataEditListRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataSetReq);
LUMO_RECORD_TYPE(ChallengeCupGetOpponentListReq);
LUMO_RECORD_TYPE(ChallengeCupRemachingOpponentListReq);
LUMO_RECORD_TYPE(OpponentChallengeCupUser);
LUMO_RECORD_TYPE(ChallengeCupGetOpponentListRes);
LUMO_RECORD_TYPE(ChallengeCupMatchReq);
LUMO_RECORD_TYPE(ChallengeCupMatchRes);
LUMO_RECORD_TYPE(ChallengeCupBattleReq);
LUMO_RECORD_TYPE(ChallengeCupBattleRes);
LUMO_RECORD_TYPE(ChallengeCupResultReq);
LUMO_RECORD_TYPE(ChallengeCupResultRes);
LUMO_RECORD_TYPE(ChallengeCupRankRes);
LUMO_RECORD_TYPE(ChallengeCupRewardRes);

}  // namespace Lumo
