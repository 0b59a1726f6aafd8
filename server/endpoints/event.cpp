// The event hub, and the gallery's report.
#include "api/records/event_records.h"
#include "data/master/records/mission.h"
#include "data/master/records/quest.h"
#include "data/player/records/quest_records.h"
#include "server/frame/endpoint.h"
#include "server/frame/numbers.h"
#include "server/player/missions.h"
#include "server/player/rows.h"

namespace Lumo::Server {
namespace {

// A story's mission is counted when the hub next asks. True when that achieves it.
bool CountWatched(Player& player, const MissionMstRecord& mission, UserMissionDataRecord& progress) {
  if (mission.conditionType != "STORY_WATCH" || progress.currentCount >= mission.conditionsCount) return false;
  const auto stage = FindOwn(player, &QuestProgressDataRecord::questSceneMstId, mission.target1);
  progress.currentCount = std::min(stage ? stage->clearCount : 0, mission.conditionsCount);
  return progress.currentCount == mission.conditionsCount;
}

UserEventMenuDataRes OpenHub(Player& player, const UserEventMenuDataReq& request) {
  RequireNoMoreThan(request.missionMstIdList.size(), player.Master<MissionMstRecord>().size());
  UserEventMenuDataRes response;
  for (const int id : request.missionMstIdList) {
    const auto progress = response.UserMissionDataList.emplace_back(MissionProgress(player, id));
    const auto mission = FindMaster(player, &MissionMstRecord::missionMstId, id);
    if (CountWatched(player, *mission, *progress))
      response.achievementMissionTitleList.push_back(mission->missionTitle);
  }
  const auto total = FindOwn(player, &ItemTotalDataRecord::itemMstId, request.eventItemMstId);
  response.ItemTotalData = total ? total : MakeShared<ItemTotalDataRecord>();
  return response;
}
LUMO_ENDPOINT(Endpoints::EventTopData, OpenHub);

// Nothing is kept of it, but only a picture of the gallery is taken.
EventCGDSendPotataRes TakeAlbumReport(Player& player, const EventCGDSendPotataReq& request) {
  Require(FindMaster(player, &QuestAlbumMstRecord::questAlbumMstId, request.questAlbumMstId));
  return {};
}
LUMO_ENDPOINT(Endpoints::SendPotDataWatch, TakeAlbumReport);

}  // namespace

}  // namespace Lumo::Server
