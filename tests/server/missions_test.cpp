// The mission screen's missions: which kinds of play they may name, and how a daily or weekly row counts the plays of
// a period that begins while the last period's reward still waits to be received.
#include <gmock/gmock.h>

#include "api/records/home_records.h"
#include "api/records/mission_records.h"
#include "data/master/records/mission.h"
#include "server/frame/endpoint.h"
#include "server/player/missions.h"
#include "server/player/rows.h"
#include "tests/support/held_clock.h"
#include "tests/support/server_account.h"

namespace Lumo::Server {
namespace {

constexpr int kStoryDaily = 5005;  // ストーリーを読む, once a day
constexpr int kGuildVisit = 5023;  // ギルドを訪ねる, once

UserMissionDataRes List(Player& player, int category, int type) {
  return AskAt<UserMissionDataRes>(player, Endpoints::MissionData.path,
                                   UserMissionDataReq{.category = category, .type = type});
}

Shared<UserMissionDataRecord> Listed(const UserMissionDataRes& list, int missionMstId) {
  return Find(list.UserMissionDataList, &UserMissionDataRecord::missionMstId, missionMstId);
}

int HomeBadge(Player& player) {
  return AskAt<HomeDataRes>(player, Endpoints::HomeData.path, HomeDataReq{}).Mission->count;
}

void Receive(Player& player, int64_t userMissionDataId) {
  const auto answer = AskAt<MissionReceiveDataRes>(player, Endpoints::MissionReceive.path,
                                                   MissionReceiveDataReq{.userMissionDataId = {userMissionDataId}});
  ASSERT_EQ(answer.receivedMissionDataIdList, std::vector<int64_t>{userMissionDataId});
}

TEST(Missions, EveryKindThatTheSampleListsIsCountedAndAPlantedRowOfAnotherIsNeverListed) {
  Account account;
  account.Play(
      [](Player& player) { EXPECT_THAT(UncountedMissions(player.Master<MissionMstRecord>()), testing::IsEmpty()); });

  account.EditData([](GameData& data) {
    auto rows = data.Table<MissionMstRecord>();
    auto planted = MakeShared<MissionMstRecord>(*Find(rows, &MissionMstRecord::missionMstId, kGuildVisit));
    planted->missionMstId = 5099;
    planted->conditionType = "GUILD_TOUR";
    rows.push_back(planted);
    data.SetTable(rows);
  });
  account.Play([](Player& player) {
    EXPECT_THAT(UncountedMissions(player.Master<MissionMstRecord>()), testing::ElementsAre(5099));
    const auto ordinary = List(player, 1, 0);
    EXPECT_TRUE(Listed(ordinary, kGuildVisit));
    EXPECT_FALSE(Listed(ordinary, 5099));
    EXPECT_THROW(CountUpScreenMissions(player, "GUILD_TOUR"), std::logic_error);
  });
}

TEST(Missions, AVisitOfTheGuildAchievesItsMissionOnce) {
  Account().Play([](Player& player) {
    const auto visit = [&] {
      return AskAt<GuildVisitMissionRes>(player, Endpoints::MissionCountUpGuildVisit.path, GuildVisitMissionReq{})
          .achievementMissionTitleList;
    };
    EXPECT_THAT(visit(), testing::ElementsAre("ギルドを訪ねる=5023"));
    EXPECT_THAT(visit(), testing::IsEmpty());
    const auto row = Listed(List(player, 1, 0), kGuildVisit);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->currentCount, 1);
  });
}

// Day 1's story is read and its reward left; day 2's is read before that reward is received, and counts once it is.
TEST(Missions, TodaysPlayCountsBeforeYesterdaysRewardIsReceived) {
  const HeldClock clock(kContentDay);
  Account account;
  account.Play([](Player& player) { CountUpScreenMissions(player, "STORY_WATCH"); });
  WallClock::Set(kContentDay.AddDays(1));
  int64_t id = 0;
  account.Play([&](Player& player) {
    EXPECT_THAT(CountUpScreenMissions(player, "STORY_WATCH"), testing::ElementsAre("ストーリーを読む=5005"));
    EXPECT_THAT(CountUpScreenMissions(player, "STORY_WATCH"), testing::IsEmpty());  // the day's goal is reached
    const auto waiting = Listed(List(player, 3, 3), kStoryDaily);
    ASSERT_TRUE(waiting);
    EXPECT_LT(waiting->limitTime, player.Now());  // still day 1's
    id = waiting->userMissionDataId;
    Receive(player, id);
    const int badge = HomeBadge(player);
    const auto daily = List(player, 3, 3);
    const auto today = Listed(daily, kStoryDaily);
    ASSERT_TRUE(today);
    EXPECT_EQ(today->currentCount, 1);
    EXPECT_GT(today->limitTime, player.Now());
    EXPECT_EQ(badge,
              daily.typeDaily + daily.typeWeekly + daily.typeSpecial + daily.categoryMusic + daily.categoryGrowing);
    Receive(player, id);  // today's reward, in its turn
  });
}

// Read on day 1 and day 2, neither received: day 1's reward is gone after its week, and day 2's then waits in its place
// until its own week is over. Received, the row starts the day at 0.
TEST(Missions, APeriodCountedBehindAWaitingRewardWaitsInItsTurn) {
  const HeldClock clock(kContentDay);
  Account account;
  account.Play([](Player& player) { CountUpScreenMissions(player, "STORY_WATCH"); });
  WallClock::Set(kContentDay.AddDays(1));
  DateTime dayOneEnd;
  account.Play([&](Player& player) {
    CountUpScreenMissions(player, "STORY_WATCH");
    dayOneEnd = Listed(List(player, 3, 3), kStoryDaily)->limitTime;
  });
  WallClock::Set(dayOneEnd.AddDays(7).AddHours(12).ToUniversalTime());
  account.Play([&](Player& player) {
    const auto row = Listed(List(player, 3, 3), kStoryDaily);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->currentCount, 1);
    EXPECT_EQ(row->limitTime, dayOneEnd.AddDays(1));
    Receive(player, row->userMissionDataId);
    EXPECT_EQ(Listed(List(player, 3, 3), kStoryDaily)->currentCount, 0);
  });
}

}  // namespace
}  // namespace Lumo::Server
