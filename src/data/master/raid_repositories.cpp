/*
 * Answers raid lookups by matching one key field, through First for a single row and Where for a
 * list. Raid, stage and reward lookups also demand IsValid, while the two enemy lookups go by the
 * id alone. A stage's difficulty, held as text in its row, is turned into an enum value here too.
 */
#include "data/master/raid_repositories.h"

#include "core/debug.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

RaidConst::RaidDifficulty RaidStageMstRecord::GetRaidDifficulty() const {
  // The text may name no enum value; such a row is logged and then counts as normal, so callers
  // get a usable difficulty either way.
  const auto parsed = ParseEnum<RaidConst::RaidDifficulty>(difficulty);
  if (!parsed) Debug::LogError("[RaidStageMst] Unknown difficulty: " + difficulty);
  return parsed.value_or(RaidConst::RaidDifficulty::normal);
}

Shared<RaidMstRecord> RaidMstModelRepository::GetByMstId(int raidMstId) {
  return First(&Record::raidMstId, raidMstId, IsValid<Record>);
}

Shared<RaidStageMstRecord> RaidStageMstModelRepository::GetByRaidStageMstId(int raidStageMstId) {
  return First(&Record::raidStageMstId, raidStageMstId, IsValid<Record>);
}

SharedList<RaidEnemyMstRecord> RaidEnemyMstModelRepository::GetByRaidEnemyMstId(int raidEnemyMstId) {
  return Where(&Record::raidEnemyMstId, raidEnemyMstId);
}

Shared<RaidEnemyMstRecord> RaidEnemyMstModelRepository::GetSingleByRaidEnemyMstId(int raidEnemyMstId) {
  // Uses the same key as the list lookup above, so when several rows share the id the rest are
  // dropped.
  return First(&Record::raidEnemyMstId, raidEnemyMstId);
}

SharedList<RaidBattleRewardMstRecord> RaidBattleRewardMstModelRepository::GetListByRaidStageMstIdAndType(
    int raidStageMstId, const std::string& type) {
  return Where(&Record::raidStageMstId, raidStageMstId,
               [&](const Record& row) { return row.type == type && IsValid(row); });
}

LUMO_MASTER_REPOSITORY(RaidMst);
LUMO_MASTER_REPOSITORY(RaidEnemyMst);
LUMO_MASTER_REPOSITORY(RaidStageMst);
LUMO_MASTER_REPOSITORY(RaidBattleRewardMst);

}  // namespace Lumo
