/*
 * Compares an event's period with the server clock and words the result for display.
 * CreateRemainPeriodText picks the wording from the time left, and the other overloads each
 * produce one fixed form. Those without a number read the clock themselves, while those with one
 * only format it.
 */
#include "data/entity/event/event_scene_period_time.h"

#include "api/server_time_utility.h"
#include "base/format.h"

namespace Lumo {

bool EventScenePeriodTime::IsOpen() const {
  const DateTime now = ServerTimeUtility::Now();
  // The start belongs to the period and the close does not: at exactly CloseTime the event is
  // over.
  return StartTime <= now && now < CloseTime;
}

// The result is not clamped, so it is zero or negative once the event has closed.
TimeSpan EventScenePeriodTime::GetCloseRemainTime() const { return CloseTime - ServerTimeUtility::Now(); }

std::string EventScenePeriodTime::CreateRemainPeriodText(const std::string& remainColorName) const {
  if (!IsOpen()) return "開催終了しました";
  // The time left is taken once and its numbers are passed on, so the branch chosen and the number
  // shown agree.
  const TimeSpan left = GetCloseRemainTime();
  // The order runs from the longest span down. With 11 days left the end date appears, with 10
  // days 23 hours "10日", with 23 hours 59 minutes "23時間", and with 59 minutes the ending-soon
  // text.
  if (left.Days() >= PeriodTextRemainThresholdDays) return CreatePeriodText(remainColorName);
  if (left.Days() >= 1) return CreateRemainPeriodDaysText(remainColorName, left.Days());
  if (left.Hours() >= 1) return CreateRemainPeriodHourTimeText(remainColorName, left.Hours());
  return "<color=" + remainColorName + ">まもなく終了！</color>";
}

// The pattern drops the time of day and pads nothing, so March 5 reads 3/5.
std::string EventScenePeriodTime::CreatePeriodText() const { return Format("{0:yyyy/M/d} まで", CloseTime); }

std::string EventScenePeriodTime::CreatePeriodText(const std::string& dateTimeColorName) const {
  return Format("<color={0}>{1:yyyy/M/d}</color> まで", dateTimeColorName, CloseTime);
}

std::string EventScenePeriodTime::CreateRemainPeriodDaysText() const {
  return CreateRemainPeriodDaysText(GetCloseRemainTime().Days());
}

std::string EventScenePeriodTime::CreateRemainPeriodDaysText(int days) const {
  return Format("終了まであと {0}日", days);
}

std::string EventScenePeriodTime::CreateRemainPeriodDaysText(const std::string& daysColorName) const {
  return CreateRemainPeriodDaysText(daysColorName, GetCloseRemainTime().Days());
}

std::string EventScenePeriodTime::CreateRemainPeriodDaysText(const std::string& daysColorName, int days) const {
  return Format("終了まであと <color={0}>{1}日</color>", daysColorName, days);
}

std::string EventScenePeriodTime::CreateRemainPeriodHourTimeText() const {
  return Format("終了まであと {0}時間", GetCloseRemainTime().Hours());
}

std::string EventScenePeriodTime::CreateRemainPeriodHourTimeText(const std::string& daysColorName) const {
  return CreateRemainPeriodHourTimeText(daysColorName, GetCloseRemainTime().Hours());
}

std::string EventScenePeriodTime::CreateRemainPeriodHourTimeText(const std::string& daysColorName, int hours) const {
  // Despite its name, daysColorName colours the hour count here.
  return Format("終了まであと <color={0}>{1}時間</color>", daysColorName, hours);
}

}  // namespace Lumo
