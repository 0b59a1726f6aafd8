// Queries over the quest-part tables.
#pragma once

#include "data/master/records/quest_part.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class QuestPartMstModelRepository : public ModelRepositoryBase<QuestPartMstModelRepository, QuestPartMstRecord> {
 public:
  // Gives the parts of the stage in no order set here; sort by partNum if the sequence matters.
  SharedList<QuestPartMstRecord> GetByQuestSceneMstId(int questSceneMstId);
  Shared<QuestPartMstRecord> GetByMstIdAndPartNum(int questSceneMstId, int partNum);
};

class QuestPartBatMstModelRepository
    : public ModelRepositoryBase<QuestPartBatMstModelRepository, QuestPartBatMstRecord> {
 public:
  Shared<QuestPartBatMstRecord> GetByMstIdAndPartNum(int questSceneMstId, int partNum);
  // Goes from a part to its battle data by the part's stage id and number; null when the part is
  // null or has no such row.
  Shared<QuestPartBatMstRecord> GetByQuestPartMstRecord(const Shared<QuestPartMstRecord>& part);
};

class QuestPartEnemyMstModelRepository
    : public ModelRepositoryBase<QuestPartEnemyMstModelRepository, QuestPartEnemyMstRecord> {
 public:
  // A part may have several enemy rows; the list is empty when it has none.
  SharedList<QuestPartEnemyMstRecord> GetListByQuestSceneMstIdAndPartNum(int questSceneMstId, int partNum);
};

class QuestDropPartRewardMstModelRepository
    : public ModelRepositoryBase<QuestDropPartRewardMstModelRepository, QuestDropPartRewardMstRecord> {
 public:
  // The result can change between calls, as validity is tested anew on each one.
  SharedList<QuestDropPartRewardMstRecord> GetListByQuestSceneMstIdAndPartNum(int questSceneMstId, int partNum);
};

}  // namespace Lumo
