// Queries over the mission tables.
#pragma once

#include "data/master/records/mission.h"
#include "data/storage/model_repository_base.h"

namespace Lumo {

class MissionMstModelRepository : public ModelRepositoryBase<MissionMstModelRepository, MissionMstRecord> {
 public:
  Shared<MissionMstRecord> GetMstById(int missionMstId);
  Shared<MissionMstRecord> GetMstByPresentTypeAndObjectId(const std::string& presentType, int objectId);
  SharedList<MissionMstRecord> GetListByCategory(int category);
  // The missions that target the stage, ordered by `groupSequence`.
  SharedList<MissionMstRecord> GetListByQuestMissions(int category, int questSceneMstId);
};

}  // namespace Lumo
