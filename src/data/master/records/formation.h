// Records of formations, and the fixed parties of stages that offer no choice.
#pragma once

#include <string>

#include "base/record.h"

namespace Lumo {

// A formation with its texts and its front and back numbers. What it gives at each level is kept
// in FormationLevelMstRecord, joined by formationMstId.
struct FormationMstRecord : RecordBase {
  int formationMstId = 0;
  std::string formationName;
  std::string note;
  int front = 0;
  int back = 0;
  int valid = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(FormationMstRecord, RecordBase, formationMstId, formationName, note, front, back, valid, createdTime,
            updatedTime);

// One level of a formation, with the cost of the merge and the values for front and back. The
// objectId and num have no type text beside them, unlike the costs and rewards of other records.
struct FormationLevelMstRecord : RecordBase {
  int formationLevelMstId = 0;
  int formationMstId = 0;
  int level = 0;
  int objectId = 0;
  int num = 0;
  int mergePrice = 0;
  int successRate = 0;
  double frontAtkValue = 0;
  double frontDefValue = 0;
  double backAtkValue = 0;
  double backDefValue = 0;
  int valid = 0;
  DateTime createdTime;
  DateTime updatedTime;
};
LUMO_RECORD(FormationLevelMstRecord, RecordBase, formationLevelMstId, formationMstId, level, objectId, num, mergePrice,
            successRate, frontAtkValue, frontDefValue, backAtkValue, backDefValue, valid, createdTime, updatedTime);

// One slot of a fixed party.
struct FixedDeckMstRecord : RecordBase {
  int fixedDeckMstId = 0;
  // Ties the slot to a QuestSceneMstRecord. Since one row is one slot, the whole party is the set
  // of rows that share this id, placed by partNum and deckIndex.
  int questSceneMstId = 0;
  int partNum = 0;
  int deckIndex = 0;
  std::string type;
  int gearCardMstId = 0;
  int gearCardLevel = 0;
  int gearEvolutionLevel = 0;
  int gearSkillLevel1 = 0;
  int gearSkillLevel2 = 0;
  // The two support cards are flat pairs of id and level. Keep each level with the id of the same
  // number; an id left at 0 names no card set by the row.
  int supportCardMstId1 = 0;
  int supportCardLevel1 = 0;
  int supportCardMstId2 = 0;
  int supportCardLevel2 = 0;
  int musicMstId = 0;
  DateTime updatedTime;
};
LUMO_RECORD(FixedDeckMstRecord, RecordBase, fixedDeckMstId, questSceneMstId, partNum, deckIndex, type, gearCardMstId,
            gearCardLevel, gearEvolutionLevel, gearSkillLevel1, gearSkillLevel2, supportCardMstId1, supportCardLevel1,
            supportCardMstId2, supportCardLevel2, musicMstId, updatedTime);

}  // namespace Lumo
