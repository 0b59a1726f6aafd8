// Compiles the descriptions of the records of world_boss_records.h here, once for the whole program.
#include "api/records/world_boss_records.h"

namespace Lumo {

LUMO_RECORD_TYPE(WorldBossTopDataReq);
LUMO_RECORD_TYPE(AdvantageAttribute);
LUMO_RECORD_TYPE(WorldBossTopDataRes);
LUMO_RECORD_TYPE(InitializeWorldBossDeckReq);
LUMO_RECORD_TYPE(InitializeWorldBossDeckRes);
LUMO_RECORD_TYPE(WorldBossDeckDataSetReq);
LUMO_RECORD_TYPE(WorldBossDeckDataSetRes);
LUMO_RECORD_TYPE(SupportDeckDataReq);
LUMO_RECORD_TYPE(SupportDeckDataRes);
LUMO_RECORD_TYPE(WorldBossFriendDataReq);
LUMO_RECORD_TYPE(WorldBossFriendDataRes);
LUMO_RECORD_TYPE(StartWorldBossBattleReq);
LUMO_RECORD_TYPE(StartWorldBossBattleRes);
LUMO_RECORD_TYPE(FinishWorldBossBattleReq);
LUMO_RECORD_TYPE(FinishWorldBossBattleRes);
LUMO_RECORD_TYPE(WorldBossRankingRewardReq);
LUMO_RECORD_TYPE(WorldBossRankingRewardRes);

}  // namespace Lumo
