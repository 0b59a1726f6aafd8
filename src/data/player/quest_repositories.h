// The player's quest progress, open windows and limited-quest counts.
#pragma once

#include "data/player/records/quest_records.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class QuestProgressDataModelRepository
    : public ModelRepositoryBase<QuestProgressDataModelRepository, QuestProgressDataRecord> {
 public:
  // Null when the scene has not opened.
  Shared<QuestProgressDataRecord> GetByMstId(int questSceneMstId);
  bool IsCleared(int questSceneMstId);
};

class QuestOpenDataModelRepository : public ModelRepositoryBase<QuestOpenDataModelRepository, QuestOpenDataRecord> {
 public:
  Shared<QuestOpenDataRecord> GetByQuestMstId(int questMstId);
};

class QuestLimitUserDataModelRepository
    : public ModelRepositoryBase<QuestLimitUserDataModelRepository, QuestLimitUserDataRecord> {
 public:
  // A daily quest's count of an earlier day reads as no row.
  Shared<QuestLimitUserDataRecord> GetByQuestMstId(int questMstId);
  // Whether the quest may be played again.
  bool IsNextLoop(int questMstId);
};

}  // namespace Lumo
