/*
 * Finds the steps of a scene code and the variants of a display code. A step found by scene code
 * and progress, or by quest, carries a showCode, which GetListByShowCode turns into the variants
 * to choose from. The hook for additional work also touches data outside these tables, since it
 * deletes the ShowCharaDataEntity records.
 */
#include "data/master/show_chara_repositories.h"

#include "base/seq.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

// Neither value is enough alone: the scene code selects the steps and the lambda then picks the
// one with this progress.
Shared<ShowCharaChangeMstRecord> ShowCharaChangeMstModelRepository::GetRecord(int sceneCodeId, int progress) {
  return First(&Record::sceneCodeId, sceneCodeId, [&](const Record& row) { return row.progress == progress; });
}

SharedList<ShowCharaChangeMstRecord> ShowCharaChangeMstModelRepository::GetListByQuestSceneMstId(int questSceneMstId) {
  return Where(&Record::questSceneMstId, questSceneMstId);
}

SharedList<ShowCharaChangeMstRecord> ShowCharaChangeMstModelRepository::GetListBySceneCodeId(int sceneCodeId,
                                                                                             bool descending) {
  const auto steps = Where(&Record::sceneCodeId, sceneCodeId);
  // std::mem_fn also accepts smart pointers, so one key function reads progress through each
  // Shared row in either sort.
  const auto progress = std::mem_fn(&Record::progress);
  return descending ? seq::SortedByDescending(steps, progress) : seq::SortedBy(steps, progress);
}

SharedList<ShowCharaChangeMstRecord> ShowCharaChangeMstModelRepository::GetListDescendingBySceneCodeId(
    int sceneCodeId) {
  return GetListBySceneCodeId(sceneCodeId, true);
}

// Codes 3, 1, 3 in the table give two groups, first that of 3 and then that of 1. Rows inside a
// group are not sorted by progress here, unlike in GetListBySceneCodeId.
std::vector<SharedList<ShowCharaChangeMstRecord>> ShowCharaChangeMstModelRepository::GetGroupListBySceneCodeId() {
  std::vector<SharedList<Record>> groups;
  for (const int sceneCodeId : DistinctValues(allRecordList(), &Record::sceneCodeId)) {
    groups.push_back(Where(&Record::sceneCodeId, sceneCodeId));
  }
  return groups;
}

void ShowCharaChangeMstModelRepository::AdditionalWork() { ShowCharaDataEntity::DeleteAllDataRecords(); }

SharedList<ShowCharaDetailMstRecord> ShowCharaDetailMstModelRepository::GetListByShowCode(int showCode) {
  return Where(&Record::showCode, showCode);
}

LUMO_MASTER_REPOSITORY(ShowCharaChangeMst);
LUMO_MASTER_REPOSITORY(ShowCharaDetailMst);

}  // namespace Lumo
