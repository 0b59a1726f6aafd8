// Compiles the descriptions of the challenge cup's user data, deck, ranking and reward records of
// challenge_cup_records.h here, once for the whole program. Those of its matches are in
// challenge_cup_match_records.cpp.
#include "api/records/challenge_cup_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(ChallengeCupUserDataReq);
LUMO_RECORD_TYPE(ChallengeCupUserDataRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataSetRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataListRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataEditRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataEditListRes);
LUMO_RECORD_TYPE(ChallengeCupDeckDataSetReq);
LUMO_RECORD_TYPE(ChallengeCupRankRes);
LUMO_RECORD_TYPE(ChallengeCupRewardRes);

}  // namespace Lumo
