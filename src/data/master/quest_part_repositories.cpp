/*
 * Looks up the parts of a stage, with the battle data, enemies and drop rewards that belong to
 * them. The tables share a key, the stage id together with the part number, so a part found in one
 * leads to its rows in the others. Only the drop reward query also tests validity.
 */
#include "data/master/quest_part_repositories.h"

#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

SharedList<QuestPartMstRecord> QuestPartMstModelRepository::GetByQuestSceneMstId(int questSceneMstId) {
  return Where(&Record::questSceneMstId, questSceneMstId);
}

Shared<QuestPartMstRecord> QuestPartMstModelRepository::GetByMstIdAndPartNum(int questSceneMstId, int partNum) {
  // Part numbers are matched within the stage: part 1 of another stage never fits.
  return First(&Record::questSceneMstId, questSceneMstId, [&](const Record& row) { return row.partNum == partNum; });
}

Shared<QuestPartBatMstRecord> QuestPartBatMstModelRepository::GetByMstIdAndPartNum(int questSceneMstId, int partNum) {
  return First(&Record::questSceneMstId, questSceneMstId, [&](const Record& row) { return row.partNum == partNum; });
}

Shared<QuestPartBatMstRecord> QuestPartBatMstModelRepository::GetByQuestPartMstRecord(
    const Shared<QuestPartMstRecord>& part) {
  // Lets the result of a failed part lookup be passed straight in: no part gives no battle data.
  if (!part) return nullptr;
  return GetByMstIdAndPartNum(part->questSceneMstId, part->partNum);
}

SharedList<QuestPartEnemyMstRecord> QuestPartEnemyMstModelRepository::GetListByQuestSceneMstIdAndPartNum(
    int questSceneMstId, int partNum) {
  return Where(&Record::questSceneMstId, questSceneMstId, [&](const Record& row) { return row.partNum == partNum; });
}

SharedList<QuestDropPartRewardMstRecord> QuestDropPartRewardMstModelRepository::GetListByQuestSceneMstIdAndPartNum(
    int questSceneMstId, int partNum) {
  // A reward row that fails the validity check is left out, so a part can have reward rows and
  // still give an empty list.
  return Where(&Record::questSceneMstId, questSceneMstId,
               [&](const Record& row) { return row.partNum == partNum && IsValid(row); });
}

LUMO_MASTER_REPOSITORY(QuestPartMst);
LUMO_MASTER_REPOSITORY(QuestPartBatMst);
LUMO_MASTER_REPOSITORY(QuestDropPartRewardMst);
LUMO_MASTER_REPOSITORY(QuestPartEnemyMst);

}  // namespace Lumo
