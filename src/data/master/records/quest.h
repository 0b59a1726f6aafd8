// Records of quests (chapters), their stages, opening windows, party conditions and album pictures.
#pragma once

#include <array>
#include <string>

#include "base/record.h"

namespace Lumo {

// A quest, which groups the stages that carry its questMstId. The two methods are questions about
// the row and not columns, so they are left out of the LUMO_RECORD list.
struct QuestMstRecord : RecordBase {
  int questMstId = 0;
  int questType = 0;
  int sortNum = 0;
  int mutualTransitionId = 0;  // pairs the story and the battle side of a chapter
  std::string name;
  // Another row of this table; 0 when none is set. It is a different link from baseQuestMstId.
  int prevQuestMstId = 0;
  std::string eventItemMstIds;  // comma-separated
  bool valid = false;
  int baseQuestMstId = 0;  // the quest that this one re-runs
  int limitClearCount = 0;
  int openItemMstId = 0;
  std::string openConditions;
  bool is5on = false;
  std::string imageName;
  DateTime updatedTime;

  bool IsLimitQuest() const;
  bool IsSpQuest() const;
};
LUMO_RECORD(QuestMstRecord, RecordBase, questMstId, questType, sortNum, mutualTransitionId, name, prevQuestMstId,
            eventItemMstIds, valid, baseQuestMstId, limitClearCount, openItemMstId, openConditions, is5on, imageName,
            updatedTime);

// One stage of a quest. It is also the anchor for schedules, conditions, album pictures and fixed
// parties, which refer to questSceneMstId.
struct QuestSceneMstRecord : RecordBase {
  int questSceneMstId = 0;
  int questMstId = 0;
  int trainingQuestSceneMstId = 0;
  int type = 0;
  int sortNum = 0;
  int difficulty = 0;
  std::string name;
  int filter = 0;
  // A stage can name two earlier stages, this one and subPrevQuestSceneMstId. Code that follows
  // the chain has to consider both.
  int prevQuestSceneMstId = 0;
  int subPrevQuestSceneMstId = 0;
  int releaseSerial = 0;
  int releaseEvolutionLevel = 0;
  std::string summaryText;
  std::string presentType;
  int objectId = 0;
  int num = 0;
  // GetFirstRewardMusicMstIdList returns the five slots in order and does not close gaps: with 12
  // in memory01 and 15 in memory03 it gives 12, 0, 15, 0, 0. A caller must skip zeros and not stop
  // at the first.
  int memory01 = 0;  // songs granted on the first clear
  int memory02 = 0;
  int memory03 = 0;
  int memory04 = 0;
  int memory05 = 0;
  int appearanceType = 0;  // 2 = hidden until released
  bool isPrologue = false;
  bool isEpilogue = false;
  int viewType = 0;
  bool isHideFriend = false;
  std::string imageDetailName;
  DateTime updatedTime;

  // Empty slots are 0.
  std::array<int, 5> GetFirstRewardMusicMstIdList() const { return {memory01, memory02, memory03, memory04, memory05}; }
};
LUMO_RECORD(QuestSceneMstRecord, RecordBase, questSceneMstId, questMstId, trainingQuestSceneMstId, type, sortNum,
            difficulty, name, filter, prevQuestSceneMstId, subPrevQuestSceneMstId, releaseSerial, releaseEvolutionLevel,
            summaryText, presentType, objectId, num, memory01, memory02, memory03, memory04, memory05, appearanceType,
            isPrologue, isEpilogue, viewType, isHideFriend, imageDetailName, updatedTime);

// An opening window of a stage, either once or every week. With an id of its own, it allows a
// stage several windows.
struct QuestScheduleMstRecord : RecordBase {
  int questScheduleMstId = 0;
  int questSceneMstId = 0;
  int questType = 0;
  // One more than tm_wday of the C library, which counts Sunday as 0: Wednesday is 3 there and 4
  // here.
  int weeklyType = 0;  // 0 = once; 1 (Sunday) to 7 = weekly
  // Dates and times of day are four separate texts, unlike the DateTime periods of other records,
  // so they must be parsed before they can be compared with a clock.
  std::string startDate;
  std::string closeDate;
  std::string startTimeString;
  std::string closeTimeString;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(QuestScheduleMstRecord, RecordBase, questScheduleMstId, questSceneMstId, questType, weeklyType, startDate,
            closeDate, startTimeString, closeTimeString, valid, updatedTime);

// One condition on the party for a stage. The conditionType text says how to read conditionValue
// and conditionNum.
struct QuestConditionsMstRecord : RecordBase {
  int questConditionsMstId = 0;
  int questSceneMstId = 0;
  std::string conditionType;
  int conditionValue = 0;
  int conditionNum = 0;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(QuestConditionsMstRecord, RecordBase, questConditionsMstId, questSceneMstId, conditionType, conditionValue,
            conditionNum, valid, updatedTime);

// An album picture. It names both the quest and the stage, so the pictures of a quest can be
// gathered without going through its stages; sortNum gives their order.
struct QuestAlbumMstRecord : RecordBase {
  int questAlbumMstId = 0;
  int questMstId = 0;
  int questSceneMstId = 0;
  int partNum = 0;
  int sortNum = 0;
  std::string image;
  int valid = 0;
  DateTime updatedTime;
};
LUMO_RECORD(QuestAlbumMstRecord, RecordBase, questAlbumMstId, questMstId, questSceneMstId, partNum, sortNum, image,
            valid, updatedTime);

}  // namespace Lumo
