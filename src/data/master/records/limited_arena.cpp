// Compiles the descriptions of the records of limited_arena.h here, once for the whole program.
#include "data/master/records/limited_arena.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(LimitedArenaMstRecord);
LUMO_MASTER_RECORD_TYPE(LimitedArenaPreTermMstRecord);
LUMO_MASTER_RECORD_TYPE(LimitedArenaRankingMstRecord);
LUMO_MASTER_RECORD_TYPE(LimitedArenaRankingRewardMstRecord);
LUMO_RECORD_TYPE(LimitedArenaParamRuleEffectiveMstRecord);
LUMO_RECORD_TYPE(LimitedArenaFieldRuleMstRecord);
LUMO_RECORD_TYPE(LimitedArenaFieldRuleInvalidMstRecord);
LUMO_RECORD_TYPE(LimitedArenaSkillInvalidMstRecord);
LUMO_RECORD_TYPE(LimitedArenaCardBanMstRecord);
LUMO_RECORD_TYPE(LimitedArenaPointMstRecord);
LUMO_RECORD_TYPE(LimitedArenaFieldRuleEffectiveMstRecord);

}  // namespace Lumo
