// The mission screen's list and receiving rewards. Daily and weekly missions start over when their period ends, but an
// achieved reward can still be received for a week after; a LOGIN mission is achieved by looking at the list.
#include "data/master/records/mission.h"
#include "api/records/location_mission_records.h"
#include "api/records/misc_records.h"
#include "api/records/mission_records.h"
#include "server/frame/endpoint.h"
#include "server/frame/numbers.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

constexpr int kNormal = 1, kTimeLimited = 3, kGrow = 5;
constexpr int kEvent = 2, kDaily = 3, kWeekly = 4;

bool IsAchieved(const UserMissionDataRecord& progress, const MissionMstRecord& mission) {
  return progress.currentCount >= mission.conditionsCount;
}

// Brings the player's row up to now, and names the mission when looking has achieved it.
Shared<UserMissionDataRecord> Refresh(Player& player, const MissionMstRecord& mission,
                                      std::vector<std::string>& achieved) {
  const auto progress = MissionProgress(player, mission.missionMstId);
  StartPeriodIfOver(player, mission, *progress);
  if (IsLookedAtMission(mission) && !IsAchieved(*progress, mission)) {
    progress->currentCount = mission.conditionsCount;
    achieved.push_back(mission.missionTitle + "=" + ToText(mission.missionMstId));
  }
  return progress;
}

int Waiting(const std::vector<std::pair<Shared<MissionMstRecord>, Shared<UserMissionDataRecord>>>& rows, int category,
            int type) {
  return seq::Count(rows, [&](const auto& row) {
    return IsOnMissionTab(*row.first, category, type) && row.second->status == 0 && IsAchieved(*row.second, *row.first);
  });
}

UserMissionDataRes ListMissions(Player& player, const UserMissionDataReq& request) {
  UserMissionDataRes response;
  std::vector<std::pair<Shared<MissionMstRecord>, Shared<UserMissionDataRecord>>> rows;
  for (const auto& mission : player.Master<MissionMstRecord>()) {
    if (!IsListedMission(*mission) || !IsOpenMission(*mission, player.Now())) continue;
    rows.emplace_back(mission, Refresh(player, *mission, response.achievementMissionTitleList));
  }
  for (const auto& [mission, progress] : rows) {
    if (IsOnMissionTab(*mission, request.category, request.type) && progress->status == 0)
      response.UserMissionDataList.push_back(progress);
  }
  response.categoryMusic = Waiting(rows, kNormal, 0);
  response.typeDaily = Waiting(rows, kTimeLimited, kDaily);
  response.typeWeekly = Waiting(rows, kTimeLimited, kWeekly);
  response.typeSpecial = Waiting(rows, kTimeLimited, kEvent);
  response.categoryGrowing = Waiting(rows, kGrow, 0);
  return response;
}
LUMO_ENDPOINT(Endpoints::MissionData, ListMissions);

// The mission screen's missions are received only while a card fits: with the storage full the answer is empty.
bool IsScreenMission(Player& player, int64_t userMissionDataId) {
  const auto progress = FindOwn(player, &UserMissionDataRecord::userMissionDataId, userMissionDataId);
  const auto mission = progress ? FindMaster(player, &MissionMstRecord::missionMstId, progress->missionMstId) : nullptr;
  return mission && IsListedMission(*mission);
}

MissionReceiveDataRes ReceiveMissions(Player& player, const MissionReceiveDataReq& request) {
  RequireNoMoreThan(request.userMissionDataId.size(), player.Master<MissionMstRecord>().size());
  if (FreeCardSlots(player) == 0 &&
      seq::Any(request.userMissionDataId, [&](int64_t id) { return IsScreenMission(player, id); })) {
    return {};
  }
  ObtainedStuffs obtained;
  std::vector<int64_t> received;
  for (int64_t id : request.userMissionDataId) {
    const auto progress = Require(FindOwn(player, &UserMissionDataRecord::userMissionDataId, id));
    const auto mission = Require(FindMaster(player, &MissionMstRecord::missionMstId, progress->missionMstId));
    // A reward past its deadline is gone, and its row has started a new period.
    StartPeriodIfOver(player, *mission, *progress);
    if (progress->status != 0 || !IsAchieved(*progress, *mission)) throw Refusal("受け取れる報酬がありません。");
    if (seq::Contains(received, id)) continue;
    progress->status = 1;
    progress->receivedTime = player.Now();
    Grant(player, {mission->presentType, mission->objectId, mission->num, "ミッション報酬"}, obtained);
    received.push_back(id);
  }
  return {.receivedMissionDataIdList = received,
          .cardDataList = obtained.cardDataList,
          .itemDataList = obtained.itemDataList,
          .musicDataList = obtained.musicDataList,
          .questProgressDataList = obtained.questProgressDataList,
          .presentDataList = obtained.presentDataList,
          .userData = obtained.userData};
}
LUMO_ENDPOINT(Endpoints::MissionReceive, ReceiveMissions);

// Counted as it is asked, before the player has shared anything.
MissionCountUpTwitterRes CountShare(Player& player, const MissionCountUpTwitterReq&) {
  CountUpScreenMissions(player, "SHARE");
  return {.tweetWords = {"灯守の旅を続けています！ #Lumo", "仲間と一緒に冒険中！ #Lumo"}};
}
LUMO_ENDPOINT(Endpoints::MissionCountUpTwitter, CountShare);

GuildVisitMissionRes CountGuildVisit(Player& player, const GuildVisitMissionReq&) {
  return {.achievementMissionTitleList = CountUpScreenMissions(player, "GUILD_VISIT")};
}
LUMO_ENDPOINT(Endpoints::MissionCountUpGuildVisit, CountGuildVisit);

MigrationMissionDataRes CountMigration(Player& player, const MigrationMissionDataReq&) {
  return {.achievementMissionTitleList = CountUpScreenMissions(player, "MIGRATION")};
}
LUMO_ENDPOINT(Endpoints::MigrationMissionData, CountMigration);

}  // namespace

}  // namespace Lumo::Server
