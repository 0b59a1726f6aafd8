// Where the player stands in the quests.
#pragma once

#include "base/record.h"

namespace Lumo {

// A scene has a row once it has opened.
struct QuestProgressDataRecord : RecordBase {
  int userId = 0;
  int questSceneMstId = 0;
  int progress = 0;  // parts played
  int clearCount = 0;
  int valid = 0;  // 1 while the scene can be played
  int isGetFirstClearReward = 0;
  DateTime createdTime;
  DateTime updatedTime;

  bool IsCleared() const { return clearCount > 0; }
};
LUMO_RECORD(QuestProgressDataRecord, RecordBase, userId, questSceneMstId, progress, clearCount, valid,
            isGetFirstClearReward, createdTime, updatedTime);

// A window in which a quest is open for this player.
struct QuestOpenDataRecord : RecordBase {
  int userId = 0;
  int questMstId = 0;
  DateTime startTime;
  DateTime closeTime;
};
LUMO_RECORD(QuestOpenDataRecord, RecordBase, userId, questMstId, startTime, closeTime);

// Clears counted against the limit of a limited quest.
struct QuestLimitUserDataRecord : RecordBase {
  int questUserLimitDataId = 0;
  int userId = 0;
  int questMstId = 0;
  int clearCount = 0;
  DateTime updatedTime;
};
LUMO_RECORD(QuestLimitUserDataRecord, RecordBase, questUserLimitDataId, userId, questMstId, clearCount, updatedTime);

}  // namespace Lumo
