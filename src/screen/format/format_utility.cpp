/*
 * Turns numbers and times into short player texts, and remaining times into sort keys. The
 * functions that take a DateTime measure it against the server's clock and hand the span to their
 * TimeSpan twins, where the largest unit that fits is picked.
 */
#include "screen/format/format_utility.h"

#include "api/server_time_utility.h"
#include "base/format.h"
#include "core/localize/localize_manager.h"

namespace Lumo::FormatUtility {
namespace {

// Negative once the time has passed.
TimeSpan Remaining(DateTime time) { return time - ServerTimeUtility::Now(); }

}  // namespace

std::string ToStringNumber(int64_t num) { return Format("{0:#,0}", num); }

// Days() drops the fraction: with 1.5 days left, a `days` of 2 gives true and 1 gives false.
bool CompareRemineTime(DateTime time, int days) { return Remaining(time).Days() < days; }

bool IsActiveTime(DateTime time) { return Remaining(time) >= TimeSpan{}; }

bool CompareDate(DateTime time) { return ServerTimeUtility::Now().ToString("MMdd") == time.ToString("MMdd"); }

std::string GetRemainTimeFormat(DateTime time) { return GetRemainTimeFormat(Remaining(time)); }

std::string GetRemainTimeFormat(TimeSpan ts) {
  // 30 hours read as 1 day and 6 hours, but 50 hours just as 2 days.
  if (ts.Days() == 1) return Localize("{0}日{1}時間", ts.Days(), ts.Hours());
  return GetRemainTimeFormatDayOnly(ts);
}

int GetRemainTimeSortNum(DateTime dateTime) { return GetRemainTimeSortNum(Remaining(dateTime)); }

int GetRemainTimeSortNum(TimeSpan remainTime) {
  // Each unit has its own band, so a smaller unit sorts first: 59 minutes give 259, 1 hour 301, 30
  // hours 406 and 2 days 502.
  if (remainTime.TotalDays() >= 2) return remainTime.Days() + 500;
  if (remainTime.TotalDays() >= 1) return remainTime.Hours() + 400;
  if (remainTime.TotalHours() >= 1) return remainTime.Hours() + 300;
  if (remainTime.TotalMinutes() >= 1) return remainTime.Minutes() + 200;
  return remainTime.Seconds() + 100;
}

std::string GetRemainTimeFormatDayOnly(DateTime time) { return GetRemainTimeFormatDayOnly(Remaining(time)); }

std::string GetRemainTimeFormatDayOnly(TimeSpan ts) {
  if (ts.TotalDays() >= 1) return Localize("{0}日", ts.Days());
  if (ts.TotalHours() >= 1) return Localize("{0}時間", ts.Hours());
  if (ts.TotalMinutes() >= 1) return Localize("{0}分", ts.Minutes());
  if (ts.TotalSeconds() >= 0) return Localize("{0}秒", ts.Seconds());
  // Reached only when the time has passed.
  return Localize("0秒");
}

// Negated, because the texts need the time elapsed since then.
std::string GetLastPlayTimeFormat(DateTime time) { return GetLastPlayTimeFormat(-Remaining(time)); }

std::string GetLastPlayTimeFormat(TimeSpan ts) {
  if (ts.TotalDays() >= 3) return Localize("3日以上前");
  if (ts.TotalDays() >= 1) return Localize("{0}日以上前", ts.Days());
  if (ts.TotalHours() >= 1) return Localize("{0}時間前", ts.Hours());
  if (ts.TotalMinutes() >= 1) return Localize("{0}分前", ts.Minutes());
  return Localize("0分前");
}

}  // namespace Lumo::FormatUtility
