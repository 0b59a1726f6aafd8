#include "server/player/missions.h"

#include "data/master/records/mission.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

constexpr int kBattleMissionCategory = 4;

bool Meets(const Victory& victory, const MissionMstRecord& mission) {
  if (mission.conditionType == "DEAD_LESS_COUNT") return victory.deadUnitCount <= mission.target2;
  if (mission.conditionType == "NOT_DEAD") return victory.deadUnitCount == 0;
  return true;
}

}  // namespace

Shared<UserMissionDataRecord> MissionProgress(Player& player, int missionMstId) {
  Require(FindMaster(player, &MissionMstRecord::missionMstId, missionMstId));
  const auto progress = FindOrAdd(player, &UserMissionDataRecord::missionMstId, missionMstId);
  if (progress->userMissionDataId == 0) progress->userMissionDataId = player.NextId();
  progress->noDeadline = 1;
  return progress;
}

std::vector<std::string> AdvanceGrowthMissions(Player& player, const std::string& conditionType) {
  std::vector<std::string> titles;
  for (const auto& mission :
       FindAll(player.Master<MissionMstRecord>(), &MissionMstRecord::conditionType, conditionType)) {
    const auto progress = MissionProgress(player, mission->missionMstId);
    if (progress->currentCount >= mission->conditionsCount) continue;
    if (++progress->currentCount == mission->conditionsCount) titles.push_back(mission->missionTitle);
  }
  return titles;
}

void AdvanceMissions(Player& player, const Victory& victory, ObtainedStuffs& obtained,
                     UpdateQuestBattleStatusRes& response) {
  for (const auto& mission :
       FindAll(player.Master<MissionMstRecord>(), &MissionMstRecord::target1, victory.questSceneMstId)) {
    const auto progress = MissionProgress(player, mission->missionMstId);
    const bool isBattleMission = mission->category == kBattleMissionCategory;
    if (progress->currentCount >= mission->conditionsCount) {
      if (isBattleMission) response.clearedBattleMissionIds.push_back(mission->missionMstId);
      continue;
    }
    if (!Meets(victory, *mission) || ++progress->currentCount < mission->conditionsCount) continue;
    if (isBattleMission) {
      progress->status = 1;
      response.clearBattleMissionIds.push_back(mission->missionMstId);
      Grant(player, {mission->presentType, mission->objectId, mission->num, "ミッション報酬"}, obtained);
    } else {
      response.achievementMissionTitleList.push_back(mission->missionTitle);
    }
  }
}

}  // namespace Lumo::Server
