#include "server/player/missions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "base/format.h"
#include "base/seq.h"
#include "data/master/records/mission.h"
#include "server/player/inventory.h"
#include "server/player/rows.h"

namespace Lumo::Server {

// What a daily or weekly mission counted in the period under way while the row still held an ended period whose reward
// waits to be received. It becomes the row once that reward is received or gone.
struct NextPeriodCount {
  int missionMstId = 0;
  int count = 0;
  DateTime limitTime;
};
LUMO_RECORD(NextPeriodCount, void, missionMstId, count, limitTime);

namespace {

constexpr int kBattleMissionCategory = 4;
constexpr int kNormal = 1, kTimeLimited = 3, kGrow = 5;
constexpr int kEvent = 2, kDaily = 3, kWeekly = 4;
constexpr int kReceiveDays = 7;  // an achieved reward waits this long after its period's end

// The kinds of play that the mission screen's missions name, each counted where the play is made: a LOGIN by looking
// at the list (mission.cpp), PICTORIAL_COUNT by the encyclopedia's own count (pictorial_mission.cpp), every other
// through CountUpScreenMissions.
constexpr std::array<std::string_view, 10> kCountedKinds = {
    "LOGIN", "PICTORIAL_COUNT", "BATTLE_CLEAR", "STORY_WATCH", "FOLLOW",
    "SHARE", "MIGRATION",       "ARENA_PLAY",   "GUILD_VISIT", "CARD_ENHANCE"};

bool IsCountedKind(std::string_view conditionType) { return seq::Contains(kCountedKinds, conditionType); }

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

bool IsPeriodic(const MissionMstRecord& mission) {
  return mission.category == kTimeLimited && (mission.type == kDaily || mission.type == kWeekly);
}

bool IsAchieved(int count, const MissionMstRecord& mission) { return count >= mission.conditionsCount; }

bool IsPeriodOver(DateTime limitTime, DateTime now) { return limitTime != DateTime() && now >= limitTime; }

// An ended period whose reward was achieved and is not received yet: it may be until a week after the period's end.
bool WaitsToBeReceived(const MissionMstRecord& mission, const UserMissionDataRecord& progress, DateTime now) {
  return IsPeriodOver(progress.limitTime, now) && progress.status == 0 && IsAchieved(progress.currentCount, mission) &&
         now < progress.limitTime.AddDays(kReceiveDays);
}

// The row as it stands at `now`: a period that has ended starts over, with what `next` counted meanwhile, unless its
// reward waits to be received. `next` is used up when it becomes the row.
void BringUpToNow(const MissionMstRecord& mission, UserMissionDataRecord& progress,
                  std::optional<NextPeriodCount>& next, DateTime now) {
  if (!IsPeriodic(mission)) return;
  progress.noDeadline = 0;
  // Twice at most: the period that `next` counted may have ended as well.
  while (progress.limitTime == DateTime() || IsPeriodOver(progress.limitTime, now)) {
    if (WaitsToBeReceived(mission, progress, now)) return;
    progress.status = 0;
    if (next) {
      progress.currentCount = next->count;
      progress.limitTime = next->limitTime;
      next.reset();
      continue;
    }
    progress.currentCount = 0;
    progress.limitTime = PeriodEnd(mission, now);
  }
}

std::optional<NextPeriodCount> StoredNextPeriod(Player& player, int missionMstId) {
  const auto& rows = player.Rows<NextPeriodCount>();
  const auto row = seq::Find(rows, [&](const auto& each) { return each->missionMstId == missionMstId; });
  return row ? std::optional<NextPeriodCount>(*row) : std::nullopt;
}

// The count that a play of the mission adds to: its row's, or while the row waits for its ended period's reward to be
// received, that of the period under way. Null when that period's reward waits as well, which stops the count.
int* CountOfPlay(Player& player, const MissionMstRecord& mission, UserMissionDataRecord& progress) {
  if (!IsPeriodic(mission) || !IsPeriodOver(progress.limitTime, player.Now())) return &progress.currentCount;
  const auto next = FindOrAdd(player, &NextPeriodCount::missionMstId, mission.missionMstId);
  if (next->limitTime == DateTime() || IsPeriodOver(next->limitTime, player.Now())) {
    if (next->limitTime != DateTime() && IsAchieved(next->count, mission)) return nullptr;
    next->count = 0;
    next->limitTime = PeriodEnd(mission, player.Now());
  }
  return &next->count;
}

// Counts `amount` plays for the mission, stopping at its goal as the mission screen shows it; whether they achieve it.
bool CountPlays(Player& player, const MissionMstRecord& mission, int amount) {
  const auto progress = MissionProgress(player, mission.missionMstId);
  StartPeriodIfOver(player, mission, *progress);
  int* const count = CountOfPlay(player, mission, *progress);
  if (!count || IsAchieved(*count, mission)) return false;
  *count = static_cast<int>(std::min<int64_t>(int64_t{*count} + amount, int64_t{mission.conditionsCount}));
  return IsAchieved(*count, mission);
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
    if (CountPlays(player, *mission, amount)) titles.push_back(mission->missionTitle);
  }
  return titles;
}

bool IsOnMissionTab(const MissionMstRecord& mission, int category, int type) {
  if (mission.category != category) return false;
  return category != kTimeLimited || mission.type == type;
}

namespace {

bool IsOnATab(const MissionMstRecord& mission) {
  return IsOnMissionTab(mission, kNormal, 0) || IsOnMissionTab(mission, kGrow, 0) ||
         IsOnMissionTab(mission, kTimeLimited, kDaily) || IsOnMissionTab(mission, kTimeLimited, kWeekly) ||
         IsOnMissionTab(mission, kTimeLimited, kEvent);
}

}  // namespace

bool IsListedMission(const MissionMstRecord& mission) {
  return IsOnATab(mission) && IsCountedKind(mission.conditionType);
}

std::vector<int> UncountedMissions(const SharedList<MissionMstRecord>& missions) {
  std::vector<int> uncounted;
  for (const auto& mission : missions) {
    if (IsOnATab(*mission) && !IsCountedKind(mission->conditionType)) uncounted.push_back(mission->missionMstId);
  }
  return uncounted;
}

bool IsOpenMission(const MissionMstRecord& mission, DateTime now) {
  return mission.startTime <= now && (mission.closeTime == DateTime() || now < mission.closeTime);
}

void StartPeriodIfOver(Player& player, const MissionMstRecord& mission, UserMissionDataRecord& progress) {
  if (!IsPeriodic(mission)) return;
  std::optional<NextPeriodCount> next = StoredNextPeriod(player, mission.missionMstId);
  const bool hadNext = next.has_value();
  BringUpToNow(mission, progress, next, player.Now());
  if (hadNext && !next)
    std::erase_if(player.Rows<NextPeriodCount>(),
                  [&](const auto& row) { return row->missionMstId == mission.missionMstId; });
}

bool IsLookedAtMission(const MissionMstRecord& mission) { return mission.conditionType == "LOGIN"; }

int CountReadyMissions(Player& player) {
  return seq::Count(player.Master<MissionMstRecord>(), [&](const Shared<MissionMstRecord>& mission) {
    if (!IsListedMission(*mission) || !IsOpenMission(*mission, player.Now())) return false;
    const auto stored = FindOwn(player, &UserMissionDataRecord::missionMstId, mission->missionMstId);
    UserMissionDataRecord progress = stored ? *stored : UserMissionDataRecord();
    std::optional<NextPeriodCount> next =
        IsPeriodic(*mission) ? StoredNextPeriod(player, mission->missionMstId) : std::nullopt;
    BringUpToNow(*mission, progress, next, player.Now());
    if (IsLookedAtMission(*mission)) progress.currentCount = std::max(progress.currentCount, mission->conditionsCount);
    return progress.status == 0 && IsAchieved(progress.currentCount, *mission);
  });
}

std::vector<std::string> CountUpScreenMissions(Player& player, const std::string& conditionType, int questSceneMstId) {
  if (!IsCountedKind(conditionType))
    throw std::logic_error("missions of the kind " + conditionType + " are not listed");
  std::vector<std::string> achieved;
  for (const auto& mission : player.Master<MissionMstRecord>()) {
    if (mission->conditionType != conditionType || !IsListedMission(*mission) || !IsOpenMission(*mission, player.Now()))
      continue;
    if (questSceneMstId != 0 && mission->target1 != 0 && mission->target1 != questSceneMstId) continue;
    if (CountPlays(player, *mission, 1))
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

LUMO_RECORD_TYPE(NextPeriodCount);

}  // namespace Lumo::Server
