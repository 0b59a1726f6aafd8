/*
 * Checks the rules that depend on the clock, on quest progress and on master rows: weekly
 * schedules, reprinted stories, daily limits, menu locks, the featured character, event texts and
 * display names. Each test installs its master rows, stores progress where it is needed, and then
 * asks an entity or repository for the outcome. Tests that move time set the server clock before
 * the question is put. Several store a row again under the same key and ask once more, which shows
 * that the answer follows the stored state.
 */
#include "data/entity/event/event_scene_period_time.h"
#include "data/entity/quest/menu_restriction_entity.h"
#include "data/entity/quest/quest_master_entity.h"
#include "data/entity/quest/quest_schedule_master_entity.h"
#include "data/entity/reward/mission_utility.h"
#include "data/entity/reward/present_data_entity.h"
#include "data/entity/show_chara_data_entity.h"
#include "data/master/quest_repositories.h"
#include "data/master/records/character.h"
#include "data/master/records/mission.h"
#include "data/master/records/quest_part.h"
#include "data/player/quest_repositories.h"
#include "tests/support/player_data.h"

namespace Lumo {

namespace {

using Quests = PlayerDataTest;

TEST_F(Quests, AWeeklySlotKeepsServiceTimeInAnyZone) {
  // Weekly type 3 falls on Tuesday: 10 and 17 March 2026 are Tuesdays, 8 March is a Sunday.
  const auto tuesdays = MakeShared<QuestScheduleMstRecord>(
      QuestScheduleMstRecord{.weeklyType = 3, .startTimeString = "10:00:00", .closeTimeString = "12:00:00"});
  for (const int zone : {0, 9, -8}) {
    WallClock::SetZoneOffset(TimeSpan::FromHours(zone));
    // Service time is nine hours ahead of UTC, so a service hour is shifted by zone minus 9. For
    // 11:00 on the 10th, zone 0 gives 02:00 on the 10th and zone -8 gives 18:00 on the 9th, where
    // the local weekday is already a different one.
    const auto local = [&](int day, int serviceHour) { return DateTime(2026, 3, day, serviceHour).AddHours(zone - 9); };
    const auto at = [&](int day, int serviceHour) {
      // The clock is set before the entity is built, so it makes no difference whether the time is
      // read on construction or on the later call.
      ServerTimeUtility::SetNow(local(day, serviceHour));
      return QuestScheduleMasterEntity(tuesdays);
    };
    EXPECT_TRUE(at(10, 11).IsOpen()) << zone;
    // The closing time itself is outside the slot: at 12:00 sharp the quest is closed.
    EXPECT_FALSE(at(10, 12).IsOpen()) << zone;
    EXPECT_FALSE(at(11, 11).IsOpen()) << zone;
    // Once Tuesday's slot has ended, the start given is the one a week later; from Sunday the 8th
    // it is the coming Tuesday.
    EXPECT_EQ(at(10, 12).GetStartDateTime(), local(17, 10)) << zone;
    EXPECT_EQ(at(8, 1).GetStartDateTime(), local(10, 10)) << zone;
  }
}

TEST_F(Quests, AStoryReadInAReprintCountsForTheOriginal) {
  // Quest 355 names 301 as its base, and just the original has a scene row. The progress below is
  // stored under 355002, so it has to be matched to scene 301002 through the base quest and the
  // shared last three digits.
  InstallMaster<QuestMstRecord>(
      {{.questMstId = 301, .valid = true}, {.questMstId = 355, .valid = true, .baseQuestMstId = 301}});
  InstallMaster<QuestSceneMstRecord>({{.questSceneMstId = 301002, .questMstId = 301}});
  InstallMaster<QuestPartMstRecord>({{.questSceneMstId = 301002, .beforeTalkName = "talk"}});
  const QuestMasterEntity quest(QuestMstModelRepository::Instance()->GetByMstId(301));
  EXPECT_FALSE(quest.IsOpen());
  // A progress row alone is not enough: with valid at 1 the story still counts as unread, and with
  // valid at 0 it counts as read. The entity was built before either row was stored, so it looks
  // progress up when asked.
  Store<QuestProgressDataModelRepository>({{.questSceneMstId = 355002, .valid = 1}});
  EXPECT_FALSE(quest.IsClearSenarioQuest());
  Store<QuestProgressDataModelRepository>({{.questSceneMstId = 355002, .valid = 0}});
  EXPECT_TRUE(quest.IsClearSenarioQuest());
}

TEST_F(Quests, DailyCountsRestartAndTicketQuestsNeedTheirRow) {
  // The two quests differ in id and questType alone; both allow two clears.
  const auto limited = [](int id, int type) {
    return QuestMstRecord{.questMstId = id, .questType = type, .valid = true, .limitClearCount = 2};
  };
  InstallMaster<QuestMstRecord>({limited(1, 10), limited(2, 11)});
  Store<QuestLimitUserDataModelRepository>(
      {{.questUserLimitDataId = 1, .questMstId = 1, .clearCount = 2, .updatedTime = now.Date()}});
  const auto limits = QuestLimitUserDataModelRepository::Instance();
  EXPECT_FALSE(limits->IsNextLoop(1));
  // Moving to midnight is enough for the restart, even though less than a full day may have passed
  // since the test's own time.
  ServerTimeUtility::SetNow(now.Date().AddDays(1));
  EXPECT_TRUE(limits->IsNextLoop(1));
  // Quest 2 has no limit row, so there is no count that could start over and the answer is false.
  EXPECT_FALSE(limits->IsNextLoop(2));
}

TEST_F(Quests, AFreedMenuStaysFreeWithoutItsProgress) {
  const auto lock = MakeShared<MenuRestrictionRecord>(
      MenuRestrictionRecord{.questSceneMstId = 5, .menuType = MenuRestrictionType::GuildArena});
  MenuRestrictionRepository::Instance()->Records = {lock};
  const auto isLocked = [&] { return MenuRestrictionEntity(lock->menuType).IsRestrictionMenu(); };
  EXPECT_TRUE(isLocked());
  Store<QuestProgressDataModelRepository>({{.questSceneMstId = lock->questSceneMstId, .clearCount = 1}});
  EXPECT_FALSE(isLocked());
  // The progress that opened the menu is removed and the app state restarted, yet the menu stays
  // open, so the release is remembered apart from the progress rows.
  QuestProgressDataModelRepository::Instance()->ReplaceAll({});
  Restart();
  EXPECT_FALSE(isLocked());
}

TEST_F(Quests, TheFeaturedCharacterOnlyMovesForward) {
  // Clearing a row's scene leads to the code of the row after it: scene 11 would lead to 200 and
  // scene 12 to 300.
  InstallMaster<ShowCharaChangeMstRecord>({{.sceneCodeId = 1, .progress = 1, .questSceneMstId = 11, .showCode = 100},
                                           {.sceneCodeId = 1, .progress = 2, .questSceneMstId = 12, .showCode = 200},
                                           {.sceneCodeId = 1, .progress = 3, .questSceneMstId = 13, .showCode = 300}});
  const auto showCodeAfterClearing = [](int scene) {
    ShowCharaDataEntity::InsertOrReplaceByList(
        {MakeShared<QuestProgressDataRecord>(QuestProgressDataRecord{.questSceneMstId = scene, .clearCount = 1})});
    return ShowCharaDataEntity::CreateEntity(1)->ShowCode();
  };
  // Scene 99 is in no row, so the first step's code 100 is shown. Scene 12 then jumps to 300, and
  // scene 11, cleared late, would mean 200 but cannot take the character back.
  EXPECT_EQ(showCodeAfterClearing(99), 100);
  EXPECT_EQ(showCodeAfterClearing(12), 300);
  EXPECT_EQ(showCodeAfterClearing(11), 300);
}

TEST_F(Quests, AnEventSaysHowLongItStillRuns) {
  const auto text = [&](double hoursLeft) {
    return EventScenePeriodTime{now.AddDays(-1), now.AddHours(hoursLeft)}.CreateRemainPeriodText("red");
  };
  // From eleven full days on, the end date is shown. One hour less leaves 10 days and 23 hours,
  // which is cut down to 10 days, just as 5.9 hours becomes 5. Below one hour the text has no
  // number, and at exactly zero the event has ended.
  EXPECT_EQ(text(11 * 24), "<color=red>2026/3/21</color> まで");
  EXPECT_EQ(text(11 * 24 - 1), "終了まであと <color=red>10日</color>");
  EXPECT_EQ(text(5.9), "終了まであと <color=red>5時間</color>");
  EXPECT_EQ(text(0.9), "<color=red>まもなく終了！</color>");
  EXPECT_EQ(text(0), "開催終了しました");
}

TEST_F(Quests, MissionsAndPresentsGetTheirDisplayNames) {
  InstallMaster<CharacterMstRecord>({{.characterMstId = 2, .name = "ミナ"}});
  InstallMaster<MissionMstRecord>({{.missionMstId = 7,
                                    .missionTitle = "{0}と#NUM回出撃=7",
                                    .conditionsCount = 5,
                                    .conditionType = "ADD_TO_BATTLE",
                                    .target1 = 2}});
  // The number after the equals sign picks mission 7, and the text before it is dropped in favour
  // of the mission's own title. There {0} becomes the name of character 2 from target1 and #NUM
  // becomes conditionsCount, 5. An id without a mission returns the input unchanged.
  EXPECT_EQ(MissionUtility::ConvertTitle("anything=7"), "ミナと5回出撃");
  EXPECT_EQ(MissionUtility::ConvertTitle("unknown=8"), "unknown=8");

  // The record's expiredTime is a span in seconds, and the entity turns it into a point in time:
  // 3600 becomes one hour from now.
  const PresentDataEntity present(
      MakeShared<PresentDataRecord>(PresentDataRecord{.presentType = "ADMINFREECOIN", .expiredTime = 3600}));
  EXPECT_EQ(present.presentType, "freeCoin");
  EXPECT_EQ(present.presentName, "zar");
  EXPECT_EQ(present.expiredTime, now.AddHours(1));
}

}  // namespace

}  // namespace Lumo
