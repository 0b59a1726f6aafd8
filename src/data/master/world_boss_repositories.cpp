/*
 * Answers lookups over the world-boss tables by matching id columns or a level. Lookups that
 * expect one row use First, and those that may have several use Where. The tables are linked only
 * by ids, so a caller goes from a boss to its score ranks and from a rank to its rewards by
 * passing the id found in one step to the next. No query here checks whether an event is open.
 */
#include "data/master/world_boss_repositories.h"
#include "data/master/master_repository_of.h"

namespace Lumo {

Shared<WorldBossMstRecord> WorldBossMstModelRepository::GetByBossMstId(int worldBossMstId) {
  return First(&Record::worldBossMstId, worldBossMstId);
}

SharedList<WorldBossBattleMstRecord> WorldBossBattleMstModelRepository::GetByworldBossMstId(int worldBossMstId) {
  return Where(&Record::worldBossMstId, worldBossMstId);
}

// Despite the name, the key is the enemy's own id, not the boss's.
Shared<WorldBossEnemyMstRecord> WorldBossEnemyMstModelRepository::GetByBossMstId(int worldBossEnemyMstId) {
  return First(&Record::worldBossEnemyMstId, worldBossEnemyMstId);
}

SharedList<WorldBossRankingRewardMstRecord> WorldBossRankingRewardMstModelRepository::GetListByRankingMstId(
    int rankingMstId, int worldBossMstId) {
  // With ranking 5 and boss 3, rows (5, 3) and (5, 0) are returned, while (5, 4) and (6, 3) are
  // not. Boss-specific rows do not displace the general ones; both come back together.
  return Where(&Record::worldBossRankingMstId, rankingMstId,
               [&](const Record& row) { return row.worldBossMstId == worldBossMstId || row.worldBossMstId == 0; });
}

SharedList<WorldBossScoreRankMstRecord> WorldBossScoreRankMstModelRepository::GetListByWorldBossMstId(
    int worldBossMstId) {
  return Where(&Record::worldBossMstId, worldBossMstId);
}

SharedList<WorldBossScoreRankMstRecord> WorldBossScoreRankMstModelRepository::GetListByScoreRankMstId(
    int worldBossScoreRankMstId) {
  return Where(&Record::worldBossScoreRankMstId, worldBossScoreRankMstId);
}

SharedList<WorldBossScoreRankRewardMstRecord>
WorldBossScoreRankRewardMstModelRepository::GetListByWorldBossScoreRankMstId(int worldBossScoreRankMstId) {
  return Where(&Record::worldBossScoreRankMstId, worldBossScoreRankMstId);
}

Shared<WorldBossSupportDeckBuffMstRecord> WorldBossSupportDeckBuffMstModelRepository::GetDataByLevel(int level) {
  // The level must match exactly. A level without a row does not fall back to the nearest lower
  // one.
  return First(&Record::level, level);
}

LUMO_MASTER_REPOSITORY(WorldBossMst);
LUMO_MASTER_REPOSITORY(WorldBossEnemyMst);
LUMO_MASTER_REPOSITORY(WorldBossBattleMst);
LUMO_MASTER_REPOSITORY(WorldBossRankingMst);
LUMO_MASTER_REPOSITORY(WorldBossRankingRewardMst);
LUMO_MASTER_REPOSITORY(WorldBossScoreRankMst);
LUMO_MASTER_REPOSITORY(WorldBossScoreRankRewardMst);
LUMO_MASTER_REPOSITORY(WorldBossSupportDeckBuffMst);

}  // namespace Lumo
