/*
 * Reads the player's quest rows and, for limited quests, weighs them against the quest master's
 * type and clear limit. IsNextLoop builds on GetByQuestMstId, so both treat an outdated daily
 * count alike.
 */
#include "data/player/quest_repositories.h"

#include "core/constants/quest_common_const.h"
#include "data/master/quest_repositories.h"

namespace Lumo {

Shared<QuestProgressDataRecord> QuestProgressDataModelRepository::GetByMstId(int questSceneMstId) {
  return First(&QuestProgressDataRecord::questSceneMstId, questSceneMstId);
}

bool QuestProgressDataModelRepository::IsCleared(int questSceneMstId) {
  const auto progress = GetByMstId(questSceneMstId);
  return progress && progress->IsCleared();
}

Shared<QuestOpenDataRecord> QuestOpenDataModelRepository::GetByQuestMstId(int questMstId) {
  return First(&QuestOpenDataRecord::questMstId, questMstId);
}

Shared<QuestLimitUserDataRecord> QuestLimitUserDataModelRepository::GetByQuestMstId(int questMstId) {
  // The quest type decides whether the row can expire, so without a master row even a stored count
  // gives null.
  const auto quest = QuestMstModelRepository::Instance()->GetByMstId(questMstId);
  const auto row = First(&QuestLimitUserDataRecord::questMstId, questMstId);
  if (!quest || !row) return nullptr;
  const bool expired =
      QuestCommonConst::IsDailyLimitQuestType(quest->questType) && !QuestCommonConst::IsToday(row->updatedTime);
  return expired ? nullptr : row;
}

bool QuestLimitUserDataModelRepository::IsNextLoop(int questMstId) {
  const auto quest = QuestMstModelRepository::Instance()->GetByMstId(questMstId);
  if (!quest) return false;
  // A quest of no limited type can be repeated freely. For the others, with limitClearCount 3, a
  // clearCount of 2 allows another play and 3 does not; a daily count from yesterday is null here
  // and allows it.
  if (!QuestCommonConst::IsLimitQuest(quest->questType)) return true;
  const auto row = GetByQuestMstId(questMstId);
  // A ticket quest has no row until a ticket has opened it.
  return row ? row->clearCount < quest->limitClearCount : QuestCommonConst::IsDailyLimitQuestType(quest->questType);
}

}  // namespace Lumo
