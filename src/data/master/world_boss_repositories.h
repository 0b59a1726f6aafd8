// Queries over the world-boss tables.
#pragma once

#include "data/master/records/world_boss.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class WorldBossMstModelRepository : public ModelRepositoryBase<WorldBossMstModelRepository, WorldBossMstRecord> {
 public:
  // Null when no boss has the id, so check before reading its fields.
  Shared<WorldBossMstRecord> GetByBossMstId(int worldBossMstId);
};

class WorldBossBattleMstModelRepository
    : public ModelRepositoryBase<WorldBossBattleMstModelRepository, WorldBossBattleMstRecord> {
 public:
  // The battles of one boss, found by the boss id that each battle row carries.
  SharedList<WorldBossBattleMstRecord> GetByworldBossMstId(int worldBossMstId);
};

class WorldBossEnemyMstModelRepository
    : public ModelRepositoryBase<WorldBossEnemyMstModelRepository, WorldBossEnemyMstRecord> {
 public:
  // Pass an enemy id here. A boss id is also an int, so the compiler will not catch a mix-up.
  Shared<WorldBossEnemyMstRecord> GetByBossMstId(int worldBossEnemyMstId);
};

// Adds no query of its own; callers have what the base offers.
class WorldBossRankingMstModelRepository
    : public ModelRepositoryBase<WorldBossRankingMstModelRepository, WorldBossRankingMstRecord> {};

class WorldBossRankingRewardMstModelRepository
    : public ModelRepositoryBase<WorldBossRankingRewardMstModelRepository, WorldBossRankingRewardMstRecord> {
 public:
  // A row of boss 0 counts for every boss.
  SharedList<WorldBossRankingRewardMstRecord> GetListByRankingMstId(int rankingMstId, int worldBossMstId);
};

class WorldBossScoreRankMstModelRepository
    : public ModelRepositoryBase<WorldBossScoreRankMstModelRepository, WorldBossScoreRankMstRecord> {
 public:
  // The ranks of one boss. Their ids are what the reward table is searched by.
  SharedList<WorldBossScoreRankMstRecord> GetListByWorldBossMstId(int worldBossMstId);
  // Searches by the rank's own id, yet returns a list, so a caller that wants one row has to pick
  // it and allow for an empty result.
  SharedList<WorldBossScoreRankMstRecord> GetListByScoreRankMstId(int worldBossScoreRankMstId);
};

class WorldBossScoreRankRewardMstModelRepository
    : public ModelRepositoryBase<WorldBossScoreRankRewardMstModelRepository, WorldBossScoreRankRewardMstRecord> {
 public:
  // Takes a score rank id, not a boss id.
  SharedList<WorldBossScoreRankRewardMstRecord> GetListByWorldBossScoreRankMstId(int worldBossScoreRankMstId);
};

class WorldBossSupportDeckBuffMstModelRepository
    : public ModelRepositoryBase<WorldBossSupportDeckBuffMstModelRepository, WorldBossSupportDeckBuffMstRecord> {
 public:
  // Null when the table has no row for this very level.
  Shared<WorldBossSupportDeckBuffMstRecord> GetDataByLevel(int level);
};

}  // namespace Lumo
