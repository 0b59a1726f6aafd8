#include "server/player/missions.h"

#include <algorithm>

#include "base/format.h"
#include "data/master/records/mission.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"

namespace Lumo::Server {

namespace {

constexpr int kBattleMissionCategory = 4;
constexpr int kNormal = 1, kTimeLimited = 3, kGrow = 5;
constexpr int kEvent = 2, kDaily = 3, kWeekly = 4;
constexpr int kReceiveDays = 7;  // an achieved reward waits this long after its period's end

// The end of the period a repeating mission is in: tomorrow's start, or next Monday's.
DateTime PeriodEnd(const MissionMstRecord& mission, DateTime now) {
  if (mission.type == kDaily) return now.Date().AddDays(1);
  const int daysToMonday = (8 - now.DayOfWeek()) % 7;
  return now.Date().AddDays(daysToMonday == 0 ? 7 : daysToMonday);
}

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

std::vector<std::string> AdvanceGrowthMissions(Player& player, const std::string& conditionType, int amount) {
  std::vector<std::string> titles;
  for (const auto& mission :
       FindAll(player.Master<MissionMstRecord>(), &MissionMstRecord::conditionType, conditionType)) {
    const auto progress = MissionProgress(player, mission->missionMstId);
    if (progress->currentCount >= mission->conditionsCount) continue;
    // The count stops at the goal, as the mission screen shows it.
    progress->currentCount = static_cast<int>(
        std::min<int64_t>(int64_t{progress->currentCount} + amount, int64_t{mission->conditionsCount}));
    if (progress->currentCount == mission->conditionsCount) titles.push_back(mission->missionTitle);
  }
  return titles;
}

bool IsOnMissionTab(const MissionMstRecord& mission, int category, int type) {
  if (mission.category != category) return false;
  return category != kTimeLimited || mission.type == type;
}

bool IsListedMission(const MissionMstRecord& mission) {
  return IsOnMissionTab(mission, kNormal, 0) || IsOnMissionTab(mission, kGrow, 0) ||
         IsOnMissionTab(mission, kTimeLimited, kDaily) || IsOnMissionTab(mission, kTimeLimited, kWeekly) ||
         IsOnMissionTab(mission, kTimeLimited, kEvent);
}

bool IsOpenMission(const MissionMstRecord& mission, DateTime now) {
  return mission.startTime <= now && (mission.closeTime == DateTime() || now < mission.closeTime);
}

namespace {

bool IsPeriodic(const MissionMstRecord& mission) {
  return mission.category == kTimeLimited && (mission.type == kDaily || mission.type == kWeekly);
}

bool IsAchieved(const UserMissionDataRecord& progress, const MissionMstRecord& mission) {
  return progress.currentCount >= mission.conditionsCount;
}

// The row as it stands at `now`: a period that has ended starts over, unless its reward was achieved and waits to be
// received, which it may be until a week after the period's end.
void BringUpToNow(const MissionMstRecord& mission, UserMissionDataRecord& progress, DateTime now) {
  if (!IsPeriodic(mission)) return;
  progress.noDeadline = 0;
  if (progress.limitTime != DateTime() && now < progress.limitTime) return;
  const bool waitsToBeReceived = progress.limitTime != DateTime() && progress.status == 0 &&
                                 IsAchieved(progress, mission) && now < progress.limitTime.AddDays(kReceiveDays);
  if (waitsToBeReceived) return;
  progress.currentCount = 0;
  progress.status = 0;
  progress.limitTime = PeriodEnd(mission, now);
}

}  // namespace

void StartPeriodIfOver(Player& player, const MissionMstRecord& mission, UserMissionDataRecord& progress) {
  BringUpToNow(mission, progress, player.Now());
}

bool IsLookedAtMission(const MissionMstRecord& mission) { return mission.conditionType == "LOGIN"; }

int CountReadyMissions(Player& player) {
  return seq::Count(player.Master<MissionMstRecord>(), [&](const Shared<MissionMstRecord>& mission) {
    if (!IsListedMission(*mission) || !IsOpenMission(*mission, player.Now())) return false;
    const auto stored = FindOwn(player, &UserMissionDataRecord::missionMstId, mission->missionMstId);
    UserMissionDataRecord progress = stored ? *stored : UserMissionDataRecord();
    BringUpToNow(*mission, progress, player.Now());
    if (IsLookedAtMission(*mission)) progress.currentCount = std::max(progress.currentCount, mission->conditionsCount);
    return progress.status == 0 && IsAchieved(progress, *mission);
  });
}

std::vector<std::string> CountUpScreenMissions(Player& player, const std::string& conditionType, int questSceneMstId) {
  std::vector<std::string> achieved;
  for (const auto& mission : player.Master<MissionMstRecord>()) {
    if (mission->conditionType != conditionType || !IsListedMission(*mission) || !IsOpenMission(*mission, player.Now()))
      continue;
    if (questSceneMstId != 0 && mission->target1 != 0 && mission->target1 != questSceneMstId) continue;
    const auto progress = MissionProgress(player, mission->missionMstId);
    StartPeriodIfOver(player, *mission, *progress);
    if (progress->currentCount >= mission->conditionsCount) continue;
    if (++progress->currentCount >= mission->conditionsCount)
      achieved.push_back(mission->missionTitle + "=" + ToText(mission->missionMstId));
  }
  return achieved;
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
