/*
 * Answers lookups of quests, stages, schedules, conditions and albums, each as a filter over the
 * rows of one table. Quest rows are screened by their own valid flag, except in
 * GetListByMutualTransitionId; schedule, condition and album rows go through the shared IsValid
 * check; stage rows are not screened at all. A search for one row gives null when nothing fits,
 * and a list comes back empty. AdditionalWork is the one method that changes anything: it resets a
 * saved list held by the player manager.
 */
#include "data/master/quest_repositories.h"

#include "core/debug.h"
#include "core/save/player_mng.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

// QuestCommonConst decides which types count as limited; the row only supplies its questType, and
// its valid flag plays no part.
bool QuestMstRecord::IsLimitQuest() const { return QuestCommonConst::IsLimitQuest(questType); }

bool QuestMstRecord::IsSpQuest() const { return QuestCommonConst::IsSpQuest(questType); }

SharedList<QuestMstRecord> QuestMstModelRepository::GetListByQuestType(int questType) {
  // The filter lives in GetQueryByQuestType, so a change there reaches both names.
  return GetQueryByQuestType(questType);
}

SharedList<QuestMstRecord> QuestMstModelRepository::GetQueryByQuestType(int questType) {
  return Where(&Record::questType, questType, [](const Record& row) { return row.valid; });
}

Shared<QuestMstRecord> QuestMstModelRepository::GetByMstId(int questMstId) {
  // A quest whose flag is off gives null, the same as an unknown id, so a caller cannot tell the
  // two apart.
  return First(&Record::questMstId, questMstId, [](const Record& row) { return row.valid; });
}

SharedList<QuestMstRecord> QuestMstModelRepository::GetListByMutualTransitionId(int mutualTransitionId, int questType) {
  // Quests of different types can share a transition id, so the type narrows the group to one
  // kind.
  return Where(&Record::mutualTransitionId, mutualTransitionId,
               [&](const Record& row) { return row.questType == questType; });
}

SharedList<QuestMstRecord> QuestMstModelRepository::GetListByBaseQuestMstId(int baseQuestMstId) {
  // The base quest itself is included only if its own baseQuestMstId names it.
  return Where(&Record::baseQuestMstId, baseQuestMstId, [](const Record& row) { return row.valid; });
}

bool QuestMstModelRepository::IsLimitQuest(int questMstId) {
  const auto quest = GetByMstId(questMstId);
  // The null test has to come first, since an unknown or invalid quest gives no row to ask.
  return quest && quest->IsLimitQuest();
}

SharedList<QuestMstRecord> QuestMstModelRepository::GetListByQuestType2(int questType, int questType2) {
  // Two accepted values do not fit a match on one column, so a predicate does all the work. A row
  // is listed once even if both arguments are equal, where joining two lookups would repeat it.
  return Where(
      [&](const Record& row) { return row.valid && (row.questType == questType || row.questType == questType2); });
}

void QuestMstModelRepository::AdditionalWork() {
  Debug::LogWarning("QuestMstはデータ更新時、追加でデータ調整を行う");
  // Taken by reference so that the clearing and the saving act on the player manager's own entry
  // and not on a copy.
  auto& cleared = PlayerMng::Instance()->QuestChapterSkipOptionLsd;
  cleared.Value->ClearList();
  // Must follow the clearing, or the list would be saved with its old chapters still in it.
  cleared.Save();
}

SharedList<QuestSceneMstRecord> QuestSceneMstModelRepository::GetListByQuestMstId(int questMstId) {
  return Where(&Record::questMstId, questMstId);
}

SharedList<QuestSceneMstRecord> QuestSceneMstModelRepository::GetListByQuestMstId(int questMstId, int difficulty) {
  // The difficulty is compared for equality and no value stands for all of them: 0 finds only rows
  // with difficulty 0. The overload without it takes every difficulty.
  return Where(&Record::questMstId, questMstId, [&](const Record& row) { return row.difficulty == difficulty; });
}

SharedList<QuestSceneMstRecord> QuestSceneMstModelRepository::GetListByQuestMstIdAndType(int questMstId, int type) {
  return Where(&Record::questMstId, questMstId, [&](const Record& row) { return row.type == type; });
}

SharedList<QuestSceneMstRecord> QuestSceneMstModelRepository::GetListByQuestMstIdAndType(int questMstId, int type,
                                                                                         int difficulty) {
  return Where(&Record::questMstId, questMstId,
               [&](const Record& row) { return row.type == type && row.difficulty == difficulty; });
}

SharedList<QuestSceneMstRecord> QuestSceneMstModelRepository::GetListByQuestMstIdAndTypeAndFilter(int questMstId,
                                                                                                  int type,
                                                                                                  int filter) {
  // The filter is a plain number to equal, not a set of bits: 3 does not find rows with 1 or 2.
  return Where(&Record::questMstId, questMstId,
               [&](const Record& row) { return row.type == type && row.filter == filter; });
}

SharedList<QuestSceneMstRecord> QuestSceneMstModelRepository::GetListByQuestMstIdAndTypeAndFilter(int questMstId,
                                                                                                  int type, int filter,
                                                                                                  int difficulty) {
  return Where(&Record::questMstId, questMstId, [&](const Record& row) {
    return row.type == type && row.filter == filter && row.difficulty == difficulty;
  });
}

SharedList<QuestSceneMstRecord> QuestSceneMstModelRepository::GetListBySubPrevQuestSceneMstId(
    int subPrevQuestSceneMstId) {
  // Not bound to one quest: stages of any quest that name this predecessor are returned.
  return Where(&Record::subPrevQuestSceneMstId, subPrevQuestSceneMstId);
}

Shared<QuestSceneMstRecord> QuestSceneMstModelRepository::GetByQuestMstIdAndPrevQuestSceneMstId(
    int questMstId, int prevQuestSceneMstId) {
  // A stage of another type may name the same predecessor, so the type is tested too. The column
  // is a plain int, hence the cast of the enumerator.
  return First(&Record::questMstId, questMstId, [&](const Record& row) {
    return row.prevQuestSceneMstId == prevQuestSceneMstId &&
           row.type == static_cast<int>(QuestCommonConst::QuestSceneType::Free);
  });
}

Shared<QuestSceneMstRecord> QuestSceneMstModelRepository::GetByQuestSceneMstId(int questSceneMstId) {
  // The stage is found even when its quest is not valid, as neither is tested here.
  return First(&Record::questSceneMstId, questSceneMstId);
}

Shared<QuestSceneMstRecord> QuestSceneMstModelRepository::GetByReleaseSerial(int releaseSerial) {
  return First(&Record::releaseSerial, releaseSerial);
}

Shared<QuestScheduleMstRecord> QuestScheduleMstModelRepository::GetByQuestSceneMstIdAndQuestType(int questSceneMstId,
                                                                                                 int questType) {
  // Several schedule rows may fit; this gives the first one, and
  // GetListByQuestSceneMstIdAndQuestType gives them all.
  return First(&Record::questSceneMstId, questSceneMstId,
               [&](const Record& row) { return row.questType == questType && IsValid(row); });
}

SharedList<QuestScheduleMstRecord> QuestScheduleMstModelRepository::GetListByQuestSceneMstIdAndQuestType(
    int questSceneMstId, int questType) {
  return Where(&Record::questSceneMstId, questSceneMstId,
               [&](const Record& row) { return row.questType == questType && IsValid(row); });
}

SharedList<QuestScheduleMstRecord> QuestScheduleMstModelRepository::GetListByQuestSceneMstId(int questSceneMstId) {
  // Naming the record type turns the IsValid template into a concrete function that can be passed
  // as the predicate.
  return Where(&Record::questSceneMstId, questSceneMstId, IsValid<Record>);
}

SharedList<QuestScheduleMstRecord> QuestScheduleMstModelRepository::GetListByQuestType(int questType) {
  return Where(&Record::questType, questType, IsValid<Record>);
}

SharedList<QuestConditionsMstRecord> QuestConditionsMstModelRepository::GetListByQuestSceneMstId(int questSceneMstId) {
  return Where(&Record::questSceneMstId, questSceneMstId, IsValid<Record>);
}

SharedList<QuestConditionsMstRecord> QuestConditionsMstModelRepository::getMstByConditionTypeAndConditionValue(
    const std::string& conditionType, int conditionValue) {
  // The same number can stand under different condition types: for value 5, rows of another type
  // are dropped by the predicate.
  return Where(&Record::conditionValue, conditionValue,
               [&](const Record& row) { return row.conditionType == conditionType && IsValid(row); });
}

SharedList<QuestConditionsMstRecord> QuestConditionsMstModelRepository::GetListByQuestTypeAndQuestSceneMstId(
    int questSceneMstId, QuestCommonConst::QuestConditionType conditionType) {
  // The table stores the condition as text, so the enumerator is compared by its name. Renaming an
  // enumerator would stop it from matching its rows.
  return Where(&Record::questSceneMstId, questSceneMstId,
               [&](const Record& row) { return IsValid(row) && row.conditionType == EnumName(conditionType); });
}

bool QuestConditionsMstModelRepository::GetIsSuperEvolutionQuest(int questSceneMstId) {
  // One valid row of this type is enough; a stage whose only such row fails the validity check
  // gives false.
  return !GetListByQuestTypeAndQuestSceneMstId(questSceneMstId, QuestCommonConst::QuestConditionType::superEvolution)
              .empty();
}

SharedList<QuestAlbumMstRecord> QuestAlbumMstModelRepository::GetByMstId(int questMstId) {
  return Where(&Record::questMstId, questMstId, IsValid<Record>);
}

// Built on GetByMstId so that both apply the same validity test and cannot disagree on what counts
// as an album row.
bool QuestAlbumMstModelRepository::ExistsByMstId(int questMstId) { return !GetByMstId(questMstId).empty(); }

LUMO_MASTER_REPOSITORY(QuestMst);
LUMO_MASTER_REPOSITORY(QuestSceneMst);
LUMO_MASTER_REPOSITORY(QuestScheduleMst);
LUMO_MASTER_REPOSITORY(QuestConditionsMst);
LUMO_MASTER_REPOSITORY(QuestAlbumMst);

}  // namespace Lumo
