// Compiles the descriptions of the records of limited_arena_records.h here, once for the whole program.
#include "api/records/limited_arena_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(LimitedArenaTopReq);
LUMO_RECORD_TYPE(LimitedArenaRewardReq);
LUMO_RECORD_TYPE(LimitedArenaTopRes);
LUMO_RECORD_TYPE(LimitedArenaEditDeckReq);
LUMO_RECORD_TYPE(LimitedArenaEditDeckRes);
LUMO_RECORD_TYPE(LimitedArenaBattleReq);
LUMO_RECORD_TYPE(LimitedArenaBattleRes);
LUMO_RECORD_TYPE(LimitedArenaResultReq);
LUMO_RECORD_TYPE(LimitedArenaResultRes);
LUMO_RECORD_TYPE(LimitedArenaRewardRes);
LUMO_RECORD_TYPE(LimitedArenaRankingReq);
LUMO_RECORD_TYPE(LimitedArenaRankingRes);

}  // namespace Lumo
