// A quest chapter with its scenes: whether it can be played now, and how far its story has been read.
#pragma once

#include "data/master/records/event.h"
#include "data/master/records/quest.h"

namespace Lumo {

struct QuestProgressDataRecord;

class QuestMasterEntity : public QuestMstRecord {
 public:
  QuestMasterEntity() = default;
  // With the scenes of one difficulty, or all of them for a difficulty below 1.
  explicit QuestMasterEntity(const Shared<QuestMstRecord>& questMstRecord, int difficulty = 0);

  // By sortNum.
  const SharedList<QuestSceneMstRecord>& SceneMstList() const { return _sceneMstRecordList; }

  // An event schedule decides alone; without one the scenes' windows do.
  bool IsOpen() const;
  bool IsStarted() const;
  bool HasPrologueQuest() const;
  bool IsClearPrologueQuest() const;
  bool IsScenarioQuest() const;
  // Whether every story scene is done, here or in a reprint. A true answer is remembered.
  bool IsClearSenarioQuest() const;
  // Whether this is a limited quest that has plays left.
  bool IsPlayLimitQuest() const;
  // The player's progress on a quest's scene in each reprint of that quest.
  static SharedList<QuestProgressDataRecord> ReprintProgress(int questMstId, int questSceneMstId);

  Shared<EventQuestMstWithScheduleRecord> _questSchedule;

 private:
  bool IsDoneInReprint(int questSceneMstId) const;

  SharedList<QuestSceneMstRecord> _sceneMstRecordList;
};

}  // namespace Lumo
