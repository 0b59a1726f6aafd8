// Compiles the descriptions of the records of world_boss.h here, once for the whole program.
#include "data/master/records/world_boss.h"

namespace Lumo {

LUMO_RECORD_TYPE(WorldBossMstRecord);
LUMO_RECORD_TYPE(WorldBossBattleMstRecord);
LUMO_RECORD_TYPE(WorldBossEnemyMstRecord);
LUMO_RECORD_TYPE(WorldBossRankingMstRecord);
LUMO_RECORD_TYPE(WorldBossRankingRewardMstRecord);
LUMO_RECORD_TYPE(WorldBossScoreRankMstRecord);
LUMO_RECORD_TYPE(WorldBossScoreRankRewardMstRecord);
LUMO_RECORD_TYPE(WorldBossSupportDeckBuffMstRecord);

}  // namespace Lumo
