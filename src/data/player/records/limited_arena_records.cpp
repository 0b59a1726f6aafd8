// Compiles the descriptions of the records of limited_arena_records.h here, once for the whole program.
#include "data/player/records/limited_arena_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

// Expands LUMO_RECORD_TYPE once for each record that the header declares with LUMO_RECORD, in the
// same order. A record added to the header needs its line here too.
LUMO_RECORD_TYPE(LimitedArenaDeckCardDataRecord);
LUMO_RECORD_TYPE(LimitedArenaCardDataRecord);
LUMO_RECORD_TYPE(LimitedArenaUserSeasonDataRecord);
LUMO_RECORD_TYPE(PvpUserData);
LUMO_RECORD_TYPE(LimitedArenaUserData);
LUMO_RECORD_TYPE(DefenceAccumulationPointData);
LUMO_RECORD_TYPE(LimitedArenaBattleDataRecord);
LUMO_RECORD_TYPE(PlayerContent);
LUMO_RECORD_TYPE(PlayerUser);
// Holds a list of CardDataRecord, which the header only forward-declares; card_records.h is
// included above for the full type.
LUMO_RECORD_TYPE(OpponentContent);
LUMO_RECORD_TYPE(OpponentUser);
LUMO_RECORD_TYPE(LimitedArenaRankingDataEntity);
LUMO_RECORD_TYPE(LimitedArenaRankEntity);
LUMO_RECORD_TYPE(LimitedArenaPresentList);
LUMO_RECORD_TYPE(LimitedArenaFieldRuleData);
LUMO_RECORD_TYPE(LimitedArenaFieldRuleInvalidData);
LUMO_RECORD_TYPE(LimitedBattleDetailData);
LUMO_RECORD_TYPE(LimitedArenaData);

}  // namespace Lumo
