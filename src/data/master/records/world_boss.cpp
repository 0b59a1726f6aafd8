// Compiles the descriptions of the records of world_boss.h here, once for the whole program.
#include "data/master/records/world_boss.h"
#include "data/master/records/master_record_type.h"

namespace Lumo {

LUMO_MASTER_RECORD_TYPE(WorldBossMstRecord);
LUMO_MASTER_RECORD_TYPE(WorldBossBattleMstRecord);
LUMO_MASTER_RECORD_TYPE(WorldBossEnemyMstRecord);
LUMO_MASTER_RECORD_TYPE(WorldBossRankingMstRecord);
LUMO_MASTER_RECORD_TYPE(WorldBossRankingRewardMstRecord);
LUMO_MASTER_RECORD_TYPE(WorldBossScoreRankMstRecord);
LUMO_MASTER_RECORD_TYPE(WorldBossScoreRankRewardMstRecord);
LUMO_MASTER_RECORD_TYPE(WorldBossSupportDeckBuffMstRecord);

}  // namespace Lumo
