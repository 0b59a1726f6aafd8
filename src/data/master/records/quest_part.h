// Records of the parts that a stage is played in, each addressed by (questSceneMstId, partNum).
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// questSceneMstId alone does not identify a row. Parts 1 and 2 of one stage share it and differ in
// partNum, so a lookup needs both.
struct QuestPartMstRecord : RecordBase {
  int questSceneMstId = 0;
  int partNum = 0;
  int waveNum = 0;  // 0 = scenario only
  int stamina = 0;
  int exp = 0;
  int expertPoint = 0;
  int recommendLevel = 0;
  std::string beforeTalkName;
  std::string afterTalkName;
  std::string battleBackgroundImg;
  int musicMstId = 0;
  int isFixedDeck = 0;
  DateTime updatedTime;
};
// The description covers the fields named here, in the order of the struct. A field added to the
// struct must be added here too, or it is not a column of the record.
LUMO_RECORD(QuestPartMstRecord, RecordBase, questSceneMstId, partNum, waveNum, stamina, exp, expertPoint,
            recommendLevel, beforeTalkName, afterTalkName, battleBackgroundImg, musicMstId, isFixedDeck, updatedTime);

// The staged scene shown before a battle.
struct QuestPartBatMstRecord : RecordBase {
  int questSceneMstId = 0;
  int partNum = 0;
  std::string beforeBatStage;
  std::string afterBatStage;
  DateTime updatedTime;
};
LUMO_RECORD(QuestPartBatMstRecord, RecordBase, questSceneMstId, partNum, beforeBatStage, afterBatStage, updatedTime);

// Enemies of the same part share questSceneMstId and partNum, so those two find a group of rows
// and position tells its members apart.
struct QuestPartEnemyMstRecord : RecordBase {
  int questSceneMstId = 0;
  int partNum = 0;
  int enemyMstId = 0;
  int position = 0;
};
LUMO_RECORD(QuestPartEnemyMstRecord, RecordBase, questSceneMstId, partNum, enemyMstId, position);

// Besides the scene and part, a row carries an id of its own and a wave id.
struct QuestDropPartRewardMstRecord : RecordBase {
  int questDropRewardMstId = 0;
  int questWaveMstId = 0;
  int questSceneMstId = 0;
  int partNum = 0;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  // IsValid in row_queries.h accepts exactly 1, so a row left at the default 0 does not count.
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(QuestDropPartRewardMstRecord, RecordBase, questDropRewardMstId, questWaveMstId, questSceneMstId, partNum,
            presentType, objectId, num, valid, updatedTime);

}  // namespace Lumo
