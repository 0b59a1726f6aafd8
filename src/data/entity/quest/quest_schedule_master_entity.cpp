/*
 * Turns a schedule row into a start and a length, from which the close and the open state follow.
 * A dated row starts on its own date; a weekly one is placed in the current service week and moves
 * on a week once its slot is over. The length is fixed at construction, while the start is worked
 * out from the clock on each call.
 */
#include "data/entity/quest/quest_schedule_master_entity.h"

#include "api/server_time_utility.h"

namespace Lumo {

namespace {

constexpr const char* DatePattern = "yyyy-MM-dd";
constexpr int Saturday = 7;

DateTime ServiceNow() { return ServiceTimeConverter::ConvertToServiceDateTime(ServerTimeUtility::Now()); }

std::string getCurrentServiceDateString() { return ServiceNow().ToString(DatePattern); }

DateTime getSundayDateTimeWithinWeek(DateTime day) { return day.AddDays(-day.DayOfWeek()); }

}  // namespace

// The length is computed from startTime and closeTime, so both must stay declared ahead of
// onGoingTimeSpan: members are initialized in the order of declaration.
QuestScheduleMasterEntity::QuestScheduleMasterEntity(const Shared<QuestScheduleMstRecord>& record)
    : QuestScheduleMstRecord(*record),
      startTime(startTimeString),
      closeTime(closeTimeString),
      onGoingTimeSpan(getOnGoingTimeSpan()) {}

DateTime QuestScheduleMasterEntity::GetStartDateTime() const {
  if (!IsWeekly()) return ServiceTimeConverter::CombineToLocalDateTime(startDate, startTime);
  const DateTime thisWeek = getWeeklyTypeCaredDateTimeWithinWeek();
  const DateTime now = ServerTimeUtility::Now();
  // For a slot on Wednesday from 10:00 to 12:00, Wednesday 11:00 still gives this week's start,
  // and 12:00 gives next Wednesday.
  return now < thisWeek || now < thisWeek + onGoingTimeSpan ? thisWeek : thisWeek.AddDays(7);
}

DateTime QuestScheduleMasterEntity::GetCloseDateTime() const { return GetStartDateTime() + onGoingTimeSpan; }

bool QuestScheduleMasterEntity::IsOpen() const { return IsStarted() && ServerTimeUtility::Now() < GetCloseDateTime(); }

// A dated window stays started after its close. A weekly slot counts as started only while it
// runs, because its start then jumps to next week.
bool QuestScheduleMasterEntity::IsStarted() const { return GetStartDateTime() <= ServerTimeUtility::Now(); }

// A weekly slot lies within one day, so one that closes before it starts never opens.
TimeSpan QuestScheduleMasterEntity::getOnGoingTimeSpan() const {
  // For a weekly row today's date only carries the two times and cancels out in the subtraction:
  // 10:00 to 12:30 gives two and a half hours.
  const std::string firstDay = IsWeekly() ? getCurrentServiceDateString() : startDate;
  const std::string lastDay = IsWeekly() ? firstDay : closeDate;
  return ServiceTimeConverter::CombineToLocalDateTime(lastDay, closeTime) -
         ServiceTimeConverter::CombineToLocalDateTime(firstDay, startTime);
}

DateTime QuestScheduleMasterEntity::getWeeklyTypeCaredDateTimeWithinWeek() const {
  // Days count from 1 for Sunday, so 4 adds three days and gives Wednesday. Values outside 1 to 7
  // are taken as Saturday.
  const int weekday = weeklyType >= 1 && weeklyType <= Saturday ? weeklyType : Saturday;
  const DateTime day = getSundayDateTimeWithinWeek(ServiceNow()).AddDays(weekday - 1);
  return ServiceTimeConverter::CombineToLocalDateTime(day.ToString(DatePattern), startTime);
}

}  // namespace Lumo
