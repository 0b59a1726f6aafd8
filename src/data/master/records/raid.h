// Records of raids, their stages, enemies and rewards.
#pragma once

#include <array>
#include <string>

#include "base/record.h"
#include "data/master/records/enemy.h"

namespace Lumo {

namespace RaidConst {
// The names are not listed by rising difficulty, since easy comes last. Sorting stages by this
// enum would not rank them.
LUMO_ENUM(RaidDifficulty, normal, hard, easy);
}

struct RaidMstRecord : RecordBase {
  int raidMstId = 0;
  std::string battleName;
  int bossEnemyTribe = 0;
  std::string bossEnemyIcon;
  std::string attribute;  // an Attribute number as text
  std::string filterCategory;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(RaidMstRecord, RecordBase, raidMstId, battleName, bossEnemyTribe, bossEnemyIcon, attribute, filterCategory,
            valid, updatedTime);

// The CP amounts that a raid battle may spend, of which the player chooses one before the battle starts.
inline constexpr std::array<int, 3> kRaidCpChoices = {1, 2, 3};

struct RaidStageMstRecord : RecordBase {
  int raidStageMstId = 0;
  int raidMstId = 0;
  // Kept as text, as it stands in the table. Code that branches on it should go through
  // GetRaidDifficulty() and compare enum values.
  std::string difficulty;
  int recommendStrength = 0;
  int sortNum = 0;
  int stamina = 0;
  int enemyMstId1 = 0;
  int enemyMstId2 = 0;
  int enemyMstId3 = 0;
  int enemyMstId4 = 0;
  int enemyMstId5 = 0;
  std::string backgroundImg;
  int isGround = 0;
  int valid = 0;
  DateTime updatedTime;

  RaidConst::RaidDifficulty GetRaidDifficulty() const;
  // Empty positions are 0.
  std::array<int, 5> GetEnemiesMstId() const {
    // Index 0 holds enemyMstId1 and gaps are kept, so an index still tells the position. With
    // enemyMstId1 = 101, enemyMstId3 = 103 and the rest 0, the result is {101, 0, 103, 0, 0}, and
    // callers must skip the zeros.
    return {enemyMstId1, enemyMstId2, enemyMstId3, enemyMstId4, enemyMstId5};
  }
};
LUMO_RECORD(RaidStageMstRecord, RecordBase, raidStageMstId, raidMstId, difficulty, recommendStrength, sortNum, stamina,
            enemyMstId1, enemyMstId2, enemyMstId3, enemyMstId4, enemyMstId5, backgroundImg, isGround, valid,
            updatedTime);

// Most columns come from BossEnemyMstFields, which WorldBossEnemyMstRecord shares. A column
// changed there changes both tables.
struct RaidEnemyMstRecord : BossEnemyMstFields {
  int raidEnemyMstId = 0;

  // enemyType is inherited. Only the value 2 makes a boss; 1 and 3 both give false.
  bool IsBossType() const { return enemyType == 2; }
};
// Names BossEnemyMstFields as the base, so only the column added here is listed.
LUMO_RECORD(RaidEnemyMstRecord, BossEnemyMstFields, raidEnemyMstId);

// Hangs on a single stage through raidStageMstId, so a raid's rewards are reached by way of its
// stages.
struct RaidBattleRewardMstRecord : RecordBase {
  int raidBattleRewardMstId = 0;
  int raidStageMstId = 0;
  std::string type;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(RaidBattleRewardMstRecord, RecordBase, raidBattleRewardMstId, raidStageMstId, type, presentType, objectId,
            num, valid, updatedTime);

// The shapes in which a reward and a boss arrive inside raid responses.
namespace Raid {

// Shares its name with the table record in Lumo but not its layout: it refers to the raid instead
// of the stage, adds dropRate and has no valid column. Inside namespace Raid the plain name means
// this struct, so code there must write Lumo::RaidBattleRewardMstRecord for the other.
struct RaidBattleRewardMstRecord : RecordBase {
  int raidBattleRewardMstId = 0;
  int raidMstId = 0;
  std::string type;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  double dropRate = 0;
  DateTime updatedTime;
};
LUMO_RECORD(RaidBattleRewardMstRecord, RecordBase, raidBattleRewardMstId, raidMstId, type, presentType, objectId, num,
            dropRate, updatedTime);

// Stands alone, without RecordBase, which is why its description gives void as the base.
struct RaidEnemyMstRecord {
  std::string name;
  int tribe = 0;
  std::string prefabName;
  std::string materialName;
  std::string iconName;
  int hp = 0;
};
LUMO_RECORD(RaidEnemyMstRecord, void, name, tribe, prefabName, materialName, iconName, hp);

}  // namespace Raid

}  // namespace Lumo
