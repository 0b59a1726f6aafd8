// Compiles the descriptions of the arena's standing, season, ranking and reward records of arena_records.h here,
// once for the whole program. Those of its matches and opponents are in arena_match_records.cpp.
#include "data/player/records/arena_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(PvpDataRecord);
LUMO_RECORD_TYPE(PvpEntity);
LUMO_RECORD_TYPE(PvpRankingEntity);
LUMO_RECORD_TYPE(PvpRankingDataEntity);
LUMO_RECORD_TYPE(PvpRankEntity);
LUMO_RECORD_TYPE(PvpUserSeasonData);
LUMO_RECORD_TYPE(PvpRankRewardData);
LUMO_RECORD_TYPE(PvpPresentList);
LUMO_RECORD_TYPE(PvpRewardRecord);
LUMO_RECORD_TYPE(PvpRewardDetailEntity);
LUMO_RECORD_TYPE(PvpRewardEntity);

}  // namespace Lumo
