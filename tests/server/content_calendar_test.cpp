#include <gmock/gmock.h>

#include <map>

#include "base/format.h"
#include "data/master/records/mst_record.h"
#include "data/master/records/quest.h"
#include "server/frame/content_calendar.h"
#include "server/frame/game_data.h"
#include "server/tables.h"
#include "tests/support/held_clock.h"
#include "tests/support/temporary_folder.h"

// The sample game's calendar as a server that plays on today's date serves it: whatever the date, every season,
// event and schedule stands as it stands on the content's own day, so none of them has passed.

namespace Lumo::Server {
namespace {

std::filesystem::path ContentFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path() / "content"; }

using PeriodsOpen = std::map<std::string, bool>;

// Whether each period of a table's rows is open: a start and an end among the row's dates, by "TABLE ROW START".
// The rows are walked by their description, so that the test compiles no code of its own for each of the tables.
void AddPeriods(const TypeInfo& listType, const void* rows, const std::string& table, DateTime now,
                PeriodsOpen& periods) {
  constexpr std::pair<const char*, const char*> kPeriods[] = {
      {"startTime", "closeTime"}, {"from", "to"}, {"canReceiveStartTime", "canReceiveCloseTime"}};
  const TypeInfo& rowType = listType.element();
  const TypeInfo& record = rowType.element();
  for (size_t row = 0; row < listType.count(rows); ++row) {
    const void* shared = listType.at(rows, row);
    if (rowType.count(shared) == 0) continue;
    const void* fields = rowType.at(shared, 0);
    for (const auto& [start, end] : kPeriods) {
      const FieldInfo* from = record.Field(start);
      const FieldInfo* to = record.Field(end);
      if (!from || !to || from->type().kind != TypeKind::DateTime || to->type().kind != TypeKind::DateTime) continue;
      const auto& opens = *static_cast<const DateTime*>(from->In(fields));
      const auto& closes = *static_cast<const DateTime*>(to->In(fields));
      periods[Format("{0} {1} {2}", table, row, start)] = opens <= now && now < closes;
    }
  }
}

template <class Record>
void AddPeriods(const GameData& data, const std::string& table, DateTime now, PeriodsOpen& periods) {
  AddPeriods(TypeOf<SharedList<Record>>(), &data.Table<Record>(), table, now, periods);
}

PeriodsOpen Periods(const GameData& data, DateTime now) {
  PeriodsOpen periods;
#define LUMO_PERIODS(Name) AddPeriods<Name##Record>(data, #Name, now, periods);
  LUMO_MASTER_TABLES(LUMO_PERIODS)
#undef LUMO_PERIODS
  AddPeriods<WorldBossOpenDataRecord>(data, "WorldBossOpenData", now, periods);
  AddPeriods<TreasureBoxScheduleMstRecord>(data, "TreasureBoxScheduleMst", now, periods);
  return periods;
}

TEST(ContentCalendar, EveryPeriodOpenOnTheContentsDayIsOpenOnEachDayOfThisWeekAndOfOthersAndNoClosedOneOpens) {
  const Settings settings = Settings::MakeFresh();
  const auto written = Periods(GameData(ContentFolder(), settings), kContentDay);
  ASSERT_TRUE(written.at("WorldBossOpenData 0 startTime"));
  ASSERT_FALSE(written.at("WorldBossOpenData 1 startTime"));
  const DateTime today = DateTime::UtcNow();
  const TemporaryFolder noContent;
  EXPECT_NO_THROW(GameData(noContent.path, settings, today)) << "content without a day of its own stands as written";
  for (const DateTime day : {today, today.AddDays(2), today.AddDays(4), today.AddDays(6.9), kContentDay.AddDays(-400),
                             DateTime(2028, 2, 29, 23, 0, 0, DateTimeKind::Utc)}) {
    SCOPED_TRACE(day.ToString("yyyy-MM-dd HH:mm"));
    const auto served = Periods(GameData(ContentFolder(), settings, day), day);
    std::vector<std::string> changed;
    for (const auto& [period, isOpen] : written) {
      if (served.at(period) != isOpen) changed.push_back(period);
    }
    EXPECT_THAT(changed, testing::IsEmpty());
  }
}

TEST(ContentCalendar, MovesDatesByWholeWeeksOnTheSameWeekdayAndLeavesUnsetOnesUnset) {
  const DateTime contentDay(2026, 6, 10);
  struct Case {
    DateTime today;
    int days;
  };
  for (const Case& shift :
       {Case{DateTime(2026, 6, 10, 0, 0), 0}, Case{DateTime(2026, 6, 16, 23, 59), 0}, Case{DateTime(2026, 6, 17), 7},
        Case{DateTime(2026, 12, 30, 15, 0), 203}, Case{DateTime(2026, 6, 9, 23, 0), -7}}) {
    EXPECT_EQ(CalendarShift(contentDay, shift.today).Days(), shift.days) << shift.today.ToString("yyyy-MM-dd HH:mm");
  }

  WorldBossOpenDataRecord opening{.startTime = DateTime(2026, 6, 1), .closeTime = DateTime(2026, 6, 30)};
  MoveDates(TypeOf<WorldBossOpenDataRecord>(), &opening, CalendarShift(contentDay, DateTime(2026, 12, 30)));
  EXPECT_EQ(opening.startTime, DateTime(2026, 12, 21));
  EXPECT_EQ(opening.startTime.DayOfWeek(), DateTime(2026, 6, 1).DayOfWeek());
  EXPECT_EQ(opening.updatedTime, DateTime());

  // The close that the game reads as no end stays where it is, in any zone.
  const DateTime openEnded = DateTime(2030, 12, 31, 14, 59, 59, DateTimeKind::Utc).ToLocalTime();
  WorldBossOpenDataRecord lasting{.startTime = DateTime(2026, 6, 1), .closeTime = openEnded};
  MoveDates(TypeOf<WorldBossOpenDataRecord>(), &lasting, CalendarShift(contentDay, DateTime(2026, 12, 30)));
  EXPECT_EQ(lasting.closeTime, openEnded);
  EXPECT_EQ(lasting.startTime, DateTime(2026, 12, 21));

  // A schedule keeps its days as text beside its times of day: they move alike, and a text that spells no day stays.
  QuestScheduleMstRecord festival{.startDate = "2026-06-01", .closeDate = "2026-07-05", .closeTimeString = "23:59:00"};
  MoveDates(TypeOf<QuestScheduleMstRecord>(), &festival, CalendarShift(contentDay, DateTime(2026, 12, 30)));
  EXPECT_EQ(festival.startDate, "2026-12-21");
  EXPECT_EQ(festival.closeDate, "2027-01-24");
  EXPECT_EQ(festival.closeTimeString, "23:59:00");
  QuestScheduleMstRecord weekly{.startDate = "", .closeDate = "2026-02-30"};
  MoveDates(TypeOf<QuestScheduleMstRecord>(), &weekly, CalendarShift(contentDay, DateTime(2026, 12, 30)));
  EXPECT_EQ(weekly.startDate, "");
  EXPECT_EQ(weekly.closeDate, "2026-02-30");
}

}  // namespace
}  // namespace Lumo::Server
