// Records of world bosses, their waves, rankings, score ranks and the support-deck bonus.
#pragma once

#include <array>
#include <string>

#include "base/record.h"
#include "data/master/records/enemy.h"

namespace Lumo {

// The root of the world boss tables. Waves, score ranks and ranking rewards refer to it by
// worldBossMstId.
struct WorldBossMstRecord : RecordBase {
  int worldBossMstId = 0;
  int stamina = 0;
  int exp = 0;
  int challengeableCount = 0;
  int recommendLevel = 0;
  std::string title;
  int sortNum = 0;
  int treasureBoxScheduleMstId = 0;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossMstRecord, RecordBase, worldBossMstId, stamina, exp, challengeableCount, recommendLevel, title,
            sortNum, treasureBoxScheduleMstId, updatedTime);

// One wave.
struct WorldBossBattleMstRecord : RecordBase {
  int worldBossBattleMstId = 0;
  int worldBossMstId = 0;
  // Tells the waves of a boss apart, as they share worldBossMstId.
  int waveNum = 0;
  int enemyMstId1 = 0;
  int enemyMstId2 = 0;
  int enemyMstId3 = 0;
  int enemyMstId4 = 0;
  int enemyMstId5 = 0;
  std::string backgroundImg;
  bool isGround = false;
  DateTime updatedTime;

  // Empty positions are 0.
  std::array<int, 5> GetEnemiesMstId() const {
    // Keeps gaps, so the index is the position minus 1. If only enemyMstId2 is set, to 7, the
    // result is {0, 7, 0, 0, 0}; callers must not stop at the first 0.
    return {enemyMstId1, enemyMstId2, enemyMstId3, enemyMstId4, enemyMstId5};
  }
};
LUMO_RECORD(WorldBossBattleMstRecord, RecordBase, worldBossBattleMstId, worldBossMstId, waveNum, enemyMstId1,
            enemyMstId2, enemyMstId3, enemyMstId4, enemyMstId5, backgroundImg, isGround, updatedTime);

// Adds just its id to the fields shared with RaidEnemyMstRecord. IsBossType() belongs to the raid
// record and is not available here.
struct WorldBossEnemyMstRecord : BossEnemyMstFields {
  int worldBossEnemyMstId = 0;
};
LUMO_RECORD(WorldBossEnemyMstRecord, BossEnemyMstFields, worldBossEnemyMstId);

struct WorldBossRankingMstRecord : RecordBase {
  int worldBossRankingMstId = 0;
  // A band starts one place after the band before it ends. With rows of 10 and 100, place 10 is in
  // the first band and place 11 in the second, so the band of a place is the row with the smallest
  // ranking that is not below it.
  int ranking = 0;  // the last place of the band
  DateTime startTime;
  DateTime closeTime;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossRankingMstRecord, RecordBase, worldBossRankingMstId, ranking, startTime, closeTime, valid,
            updatedTime);

// Refers to both a band and a boss, because the band itself names no boss. A lookup by band alone
// can mix the rewards of different bosses.
struct WorldBossRankingRewardMstRecord : RecordBase {
  int worldBossRankingRewardMstId = 0;
  int worldBossRankingMstId = 0;
  int worldBossMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossRankingRewardMstRecord, RecordBase, worldBossRankingRewardMstId, worldBossRankingMstId,
            worldBossMstId, presentType, objectId, num, updatedTime);

// Score ranks belong to a boss, so the same scoreRank text can stand for a different score on
// another boss.
struct WorldBossScoreRankMstRecord : RecordBase {
  int worldBossScoreRankMstId = 0;
  int worldBossMstId = 0;
  std::string scoreRank;
  int score = 0;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossScoreRankMstRecord, RecordBase, worldBossScoreRankMstId, worldBossMstId, scoreRank, score,
            updatedTime);

// Has no worldBossMstId; the boss is known only through the WorldBossScoreRankMstRecord that
// worldBossScoreRankMstId points to.
struct WorldBossScoreRankRewardMstRecord : RecordBase {
  int worldBossScoreRankRewardMstId = 0;
  int worldBossScoreRankMstId = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossScoreRankRewardMstRecord, RecordBase, worldBossScoreRankRewardMstId, worldBossScoreRankMstId,
            presentType, objectId, num, updatedTime);

// The bonus depends on the level alone. With no worldBossMstId in the row, it cannot differ
// between bosses.
struct WorldBossSupportDeckBuffMstRecord : RecordBase {
  int worldBossSupportDeckBuffMstId = 0;
  int level = 0;
  double attackValue = 0;
  DateTime updatedTime;
};
LUMO_RECORD(WorldBossSupportDeckBuffMstRecord, RecordBase, worldBossSupportDeckBuffMstId, level, attackValue,
            updatedTime);

}  // namespace Lumo
