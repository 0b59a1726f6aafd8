// Compiles the descriptions of the records of arena_records.h here, once for the whole program.
#include "data/player/records/arena_records.h"
#include "data/player/records/card_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(PvpDataRecord);
LUMO_RECORD_TYPE(PvpEntity);
LUMO_RECORD_TYPE(PvpRankingEntity);
LUMO_RECORD_TYPE(PvpRankingDataEntity);
LUMO_RECORD_TYPE(PvpCardDataEntity);
LUMO_RECORD_TYPE(PvpCardDataMapEntity);
LUMO_RECORD_TYPE(PvpUserEntity);
LUMO_RECORD_TYPE(PvpRankEntity);
LUMO_RECORD_TYPE(PvpBattleDataRecord);
LUMO_RECORD_TYPE(OpponentPvpFormationDataEntity);
LUMO_RECORD_TYPE(OpponentPvpUserEntity);
LUMO_RECORD_TYPE(PvpBattlePointBonusList);
LUMO_RECORD_TYPE(FormationData);
LUMO_RECORD_TYPE(BattleStageDataEntity);
LUMO_RECORD_TYPE(CampaignEntity);
LUMO_RECORD_TYPE(MusicSkillDataEntity);
LUMO_RECORD_TYPE(PvpUserSeasonData);
LUMO_RECORD_TYPE(PvpRankRewardData);
LUMO_RECORD_TYPE(PvpPresentList);
LUMO_RECORD_TYPE(PvpRewardRecord);
LUMO_RECORD_TYPE(PvpRewardDetailEntity);
LUMO_RECORD_TYPE(PvpRewardEntity);

}  // namespace Lumo
