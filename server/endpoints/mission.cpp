// The mission screen's list and receiving rewards. Daily and weekly missions start over when their period ends; a
// LOGIN mission is achieved by looking at the list.
#include "data/master/records/mission.h"
#include "api/records/location_mission_records.h"
#include "api/records/misc_records.h"
#include "api/records/mission_records.h"
#include "server/frame/endpoint.h"
#include "server/player/inventory.h"
#include "server/player/missions.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

constexpr int kNormal = 1, kTimeLimited = 3, kGrow = 5;
constexpr int kEvent = 2, kDaily = 3, kWeekly = 4;

bool IsOpen(const MissionMstRecord& mission, DateTime now) {
  return mission.startTime <= now && (mission.closeTime == DateTime() || now < mission.closeTime);
}

// Only the missions of a tab are the screen's: the stage and event missions have lists of their own.
bool IsOnTab(const MissionMstRecord& mission, int category, int type) {
  if (mission.category != category) return false;
  return category != kTimeLimited || mission.type == type;
}

bool IsListed(const MissionMstRecord& mission) {
  return IsOnTab(mission, kNormal, 0) || IsOnTab(mission, kGrow, 0) || IsOnTab(mission, kTimeLimited, kDaily) ||
         IsOnTab(mission, kTimeLimited, kWeekly) || IsOnTab(mission, kTimeLimited, kEvent);
}

// The end of the period a repeating mission is in: tomorrow's start, or next Monday's.
DateTime PeriodEnd(const MissionMstRecord& mission, DateTime now) {
  if (mission.type == kDaily) return now.Date().AddDays(1);
  const int daysToMonday = (8 - now.DayOfWeek()) % 7;
  return now.Date().AddDays(daysToMonday == 0 ? 7 : daysToMonday);
}

bool IsAchieved(const UserMissionDataRecord& progress, const MissionMstRecord& mission) {
  return progress.currentCount >= mission.conditionsCount;
}

// Brings the player's row up to now, and names the mission when looking has achieved it.
Shared<UserMissionDataRecord> Refresh(Player& player, const MissionMstRecord& mission,
                                      std::vector<std::string>& achieved) {
  const auto progress = MissionProgress(player, mission.missionMstId);
  const bool isPeriodic = mission.category == kTimeLimited && (mission.type == kDaily || mission.type == kWeekly);
  if (isPeriodic) {
    progress->noDeadline = 0;
    if (progress->limitTime == DateTime() || progress->limitTime <= player.Now()) {
      progress->currentCount = 0;
      progress->status = 0;
      progress->limitTime = PeriodEnd(mission, player.Now());
    }
  }
  if (mission.conditionType == "LOGIN" && !IsAchieved(*progress, mission)) {
    progress->currentCount = mission.conditionsCount;
    achieved.push_back(mission.missionTitle + "=" + ToText(mission.missionMstId));
  }
  return progress;
}

int Waiting(const std::vector<std::pair<Shared<MissionMstRecord>, Shared<UserMissionDataRecord>>>& rows, int category,
            int type) {
  return seq::Count(rows, [&](const auto& row) {
    return IsOnTab(*row.first, category, type) && row.second->status == 0 && IsAchieved(*row.second, *row.first);
  });
}

UserMissionDataRes ListMissions(Player& player, const UserMissionDataReq& request) {
  UserMissionDataRes response;
  std::vector<std::pair<Shared<MissionMstRecord>, Shared<UserMissionDataRecord>>> rows;
  for (const auto& mission : player.Master<MissionMstRecord>()) {
    if (!IsListed(*mission) || !IsOpen(*mission, player.Now())) continue;
    rows.emplace_back(mission, Refresh(player, *mission, response.achievementMissionTitleList));
  }
  for (const auto& [mission, progress] : rows) {
    if (IsOnTab(*mission, request.category, request.type) && progress->status == 0)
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
  return mission && IsListed(*mission);
}

MissionReceiveDataRes ReceiveMissions(Player& player, const MissionReceiveDataReq& request) {
  if (FreeCardSlots(player) == 0 &&
      seq::Any(request.userMissionDataId, [&](int64_t id) { return IsScreenMission(player, id); })) {
    return {};
  }
  ObtainedStuffs obtained;
  std::vector<int64_t> received;
  for (int64_t id : request.userMissionDataId) {
    const auto progress = Require(FindOwn(player, &UserMissionDataRecord::userMissionDataId, id));
    const auto mission = Require(FindMaster(player, &MissionMstRecord::missionMstId, progress->missionMstId));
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

// Advances the listed missions of that condition by one; names those it has achieved.
std::vector<std::string> CountUp(Player& player, const std::string& conditionType) {
  std::vector<std::string> achieved;
  for (const auto& mission : player.Master<MissionMstRecord>()) {
    if (mission->conditionType != conditionType || !IsListed(*mission) || !IsOpen(*mission, player.Now())) continue;
    const auto progress = MissionProgress(player, mission->missionMstId);
    if (IsAchieved(*progress, *mission)) continue;
    if (++progress->currentCount >= mission->conditionsCount)
      achieved.push_back(mission->missionTitle + "=" + ToText(mission->missionMstId));
  }
  return achieved;
}

// Counted as it is asked, before the player has shared anything.
MissionCountUpTwitterRes CountShare(Player& player, const MissionCountUpTwitterReq&) {
  CountUp(player, "SHARE");
  return {.tweetWords = {"灯守の旅を続けています！ #Lumo", "仲間と一緒に冒険中！ #Lumo"}};
}
LUMO_ENDPOINT(Endpoints::MissionCountUpTwitter, CountShare);

MigrationMissionDataRes CountMigration(Player& player, const MigrationMissionDataReq&) {
  return {.achievementMissionTitleList = CountUp(player, "MIGRATION")};
}
LUMO_ENDPOINT(Endpoints::MigrationMissionData, CountMigration);

}  // namespace

}  // namespace Lumo::Server
