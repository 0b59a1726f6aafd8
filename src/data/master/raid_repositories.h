// Queries over the raid tables.
#pragma once

#include "data/master/records/raid.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class RaidMstModelRepository : public ModelRepositoryBase<RaidMstModelRepository, RaidMstRecord> {
 public:
  // Rows that fail IsValid are passed over, so an id that is present in the table can still find
  // nothing.
  Shared<RaidMstRecord> GetByMstId(int raidMstId);
};

class RaidStageMstModelRepository : public ModelRepositoryBase<RaidStageMstModelRepository, RaidStageMstRecord> {
 public:
  Shared<RaidStageMstRecord> GetByRaidStageMstId(int raidStageMstId);
};

class RaidEnemyMstModelRepository : public ModelRepositoryBase<RaidEnemyMstModelRepository, RaidEnemyMstRecord> {
 public:
  // Does not filter on validity, unlike the raid and stage lookups; a caller that cares has to
  // check the rows itself.
  SharedList<RaidEnemyMstRecord> GetByRaidEnemyMstId(int raidEnemyMstId);
  Shared<RaidEnemyMstRecord> GetSingleByRaidEnemyMstId(int raidEnemyMstId);
};

class RaidBattleRewardMstModelRepository
    : public ModelRepositoryBase<RaidBattleRewardMstModelRepository, RaidBattleRewardMstRecord> {
 public:
  // The type is compared as exact text, upper and lower case included, and must agree together
  // with the stage id and the validity check.
  SharedList<RaidBattleRewardMstRecord> GetListByRaidStageMstIdAndType(int raidStageMstId, const std::string& type);
};

}  // namespace Lumo
