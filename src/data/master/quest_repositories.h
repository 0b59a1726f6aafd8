// Queries over the quest tables.
#pragma once

#include "core/constants/quest_common_const.h"
#include "data/master/records/quest.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

// Reads the quest table. Other repositories refer to a quest by the questMstId looked up here.
class QuestMstModelRepository : public ModelRepositoryBase<QuestMstModelRepository, QuestMstRecord> {
 public:
  SharedList<QuestMstRecord> GetListByQuestType(int questType);
  // Despite the different name, this gives a finished list, the same one as GetListByQuestType.
  SharedList<QuestMstRecord> GetQueryByQuestType(int questType);
  Shared<QuestMstRecord> GetByMstId(int questMstId);
  // The only query that lists quests that are not valid too.
  SharedList<QuestMstRecord> GetListByMutualTransitionId(int mutualTransitionId, int questType);
  // The re-runs of a quest.
  SharedList<QuestMstRecord> GetListByBaseQuestMstId(int baseQuestMstId);
  // False for an unknown quest and for one that is not valid, whatever its type. With a row
  // already in hand, QuestMstRecord::IsLimitQuest looks at the type alone.
  bool IsLimitQuest(int questMstId);
  // A quest qualifies by matching either type; the order of the arguments does not matter.
  SharedList<QuestMstRecord> GetListByQuestType2(int questType, int questType2);
  // Forgets which chapters were found fully cleared: they may have new stages.
  void AdditionalWork() override;
};

// Reads the stage table. No query here tests validity, so ask QuestMstModelRepository about the
// quest when that matters.
class QuestSceneMstModelRepository : public ModelRepositoryBase<QuestSceneMstModelRepository, QuestSceneMstRecord> {
 public:
  SharedList<QuestSceneMstRecord> GetListByQuestMstId(int questMstId);
  // The second argument is the difficulty here but the type in GetListByQuestMstIdAndType. Both
  // are int, so the compiler will not notice a mix-up.
  SharedList<QuestSceneMstRecord> GetListByQuestMstId(int questMstId, int difficulty);
  SharedList<QuestSceneMstRecord> GetListByQuestMstIdAndType(int questMstId, int type);
  SharedList<QuestSceneMstRecord> GetListByQuestMstIdAndType(int questMstId, int type, int difficulty);
  SharedList<QuestSceneMstRecord> GetListByQuestMstIdAndTypeAndFilter(int questMstId, int type, int filter);
  // Type, filter and difficulty must all match; leaving out the last argument selects the overload
  // that ignores difficulty.
  SharedList<QuestSceneMstRecord> GetListByQuestMstIdAndTypeAndFilter(int questMstId, int type, int filter,
                                                                      int difficulty);
  SharedList<QuestSceneMstRecord> GetListBySubPrevQuestSceneMstId(int subPrevQuestSceneMstId);
  // The free stage that follows a stage.
  Shared<QuestSceneMstRecord> GetByQuestMstIdAndPrevQuestSceneMstId(int questMstId, int prevQuestSceneMstId);
  Shared<QuestSceneMstRecord> GetByQuestSceneMstId(int questSceneMstId);
  // Searches the stages of all quests; null when none has the serial.
  Shared<QuestSceneMstRecord> GetByReleaseSerial(int releaseSerial);
};

// Reads the schedule table. Each query drops rows that fail the validity check, so an empty result
// does not prove that the stage has no schedule rows.
class QuestScheduleMstModelRepository
    : public ModelRepositoryBase<QuestScheduleMstModelRepository, QuestScheduleMstRecord> {
 public:
  Shared<QuestScheduleMstRecord> GetByQuestSceneMstIdAndQuestType(int questSceneMstId, int questType);
  SharedList<QuestScheduleMstRecord> GetListByQuestSceneMstIdAndQuestType(int questSceneMstId, int questType);
  SharedList<QuestScheduleMstRecord> GetListByQuestSceneMstId(int questSceneMstId);
  SharedList<QuestScheduleMstRecord> GetListByQuestType(int questType);
};

class QuestConditionsMstModelRepository
    : public ModelRepositoryBase<QuestConditionsMstModelRepository, QuestConditionsMstRecord> {
 public:
  SharedList<QuestConditionsMstRecord> GetListByQuestSceneMstId(int questSceneMstId);
  // Takes the condition type as the text in the table, and searches across all stages.
  SharedList<QuestConditionsMstRecord> getMstByConditionTypeAndConditionValue(const std::string& conditionType,
                                                                              int conditionValue);
  // The stage comes first and the condition type second; no quest type is involved.
  SharedList<QuestConditionsMstRecord> GetListByQuestTypeAndQuestSceneMstId(
      int questSceneMstId, QuestCommonConst::QuestConditionType conditionType);
  bool GetIsSuperEvolutionQuest(int questSceneMstId);
};

class QuestAlbumMstModelRepository : public ModelRepositoryBase<QuestAlbumMstModelRepository, QuestAlbumMstRecord> {
 public:
  // A quest may have several album rows, so the id gives a list and not a single row.
  SharedList<QuestAlbumMstRecord> GetByMstId(int questMstId);
  bool ExistsByMstId(int questMstId);
};

}  // namespace Lumo
