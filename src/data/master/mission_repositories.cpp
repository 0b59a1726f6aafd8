/*
 * Finds missions by id, by present, by category or by the stage they target, reading the mission
 * table through the base's First and Where.
 */
#include "data/master/mission_repositories.h"

#include "base/seq.h"
#include "core/constants/mission_const.h"
#include "data/master/master_repository_of.h"

namespace Lumo {

Shared<MissionMstRecord> MissionMstModelRepository::GetMstById(int missionMstId) {
  return First(&Record::missionMstId, missionMstId);
}

Shared<MissionMstRecord> MissionMstModelRepository::GetMstByPresentTypeAndObjectId(const std::string& presentType,
                                                                                   int objectId) {
  // The object id alone may fit rows of several present types, so the type has to match as well.
  return First(&Record::objectId, objectId, [&](const Record& row) { return row.presentType == presentType; });
}

SharedList<MissionMstRecord> MissionMstModelRepository::GetListByCategory(int category) {
  return Where(&Record::category, category);
}

SharedList<MissionMstRecord> MissionMstModelRepository::GetListByQuestMissions(int category, int questSceneMstId) {
  // The rows are filtered first, so only the missions kept for the stage are sorted.
  return seq::SortedBy(
      Where(&Record::category, category,
            [&](const Record& row) { return MissionConst::IsMissionTargetQuest(row, questSceneMstId); }),
      std::mem_fn(&Record::groupSequence));
}

LUMO_MASTER_REPOSITORY(MissionMst);

}  // namespace Lumo
