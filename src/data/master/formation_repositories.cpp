/*
 * Finds formations, their level rows and the fixed decks of quest scenes. A formation and its
 * levels are joined by formationMstId, and a fixed deck is chosen by scene and part number, with
 * an optional type. Only the lookup of a single formation tests IsValid, so the list queries can
 * also return rows that it would reject.
 */
#include "data/master/formation_repositories.h"

#include "data/master/master_repository_of.h"
#include "data/master/row_queries.h"

namespace Lumo {

Shared<FormationMstRecord> FormationMstModelRepository::GetSingleByMstId(int formationMstId) {
  // A formation that exists but fails IsValid gives null, just like an unknown id.
  return First(&Record::formationMstId, formationMstId, IsValid<Record>);
}

// Hands out the whole table without a filter; a caller that wants valid formations must test the
// rows itself.
SharedList<FormationMstRecord> FormationMstModelRepository::GetAllFormationMstRecord() { return allRecordList(); }

Shared<FormationLevelMstRecord> FormationLevelMstModelRepository::GetSingleByMstId(int formationMstId) {
  // No level is tested, so the result is one of the formation's rows, whichever comes first.
  return First(&Record::formationMstId, formationMstId);
}

Shared<FormationLevelMstRecord> FormationLevelMstModelRepository::GetSingleByFormationIdAndLevel(int formationMstId,
                                                                                                 int level) {
  // Use this when the level matters: formation 4 at level 2 needs both columns to match.
  return First(&Record::formationMstId, formationMstId, [&](const Record& row) { return row.level == level; });
}

SharedList<FormationLevelMstRecord> FormationLevelMstModelRepository::GetAllData() { return allRecordList(); }

SharedList<FormationLevelMstRecord> FormationLevelMstModelRepository::GetAllByFormationId(int formationMstId) {
  // Does not sort the rows by level, so code that depends on the order must sort them itself.
  return Where(&Record::formationMstId, formationMstId);
}

SharedList<FixedDeckMstRecord> FixedDeckMstModelRepository::GetByQuestSceneMstIdAndPartNum(int questSceneMstId,
                                                                                           int partNum) {
  return Where(&Record::questSceneMstId, questSceneMstId, [&](const Record& row) { return row.partNum == partNum; });
}

SharedList<FixedDeckMstRecord> FixedDeckMstModelRepository::GetFixDeckDataList(int questSceneMstId, int partNum,
                                                                               const std::string& type) {
  // Adds an exact text match on the type to the scene and part test of the query above.
  return Where(&Record::questSceneMstId, questSceneMstId,
               [&](const Record& row) { return row.partNum == partNum && row.type == type; });
}

LUMO_MASTER_REPOSITORY(FixedDeckMst);
LUMO_MASTER_REPOSITORY(FormationMst);
LUMO_MASTER_REPOSITORY(FormationLevelMst);

}  // namespace Lumo
