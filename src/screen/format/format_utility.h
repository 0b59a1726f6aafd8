// Numbers and times as the player reads them. "Now" is always the server's clock.
#pragma once

#include <cstdint>
#include <string>

#include "base/date_time.h"

namespace Lumo::FormatUtility {

// With a comma between groups of three digits.
std::string ToStringNumber(int64_t num);

// Whether fewer than `days` whole days remain.
bool CompareRemineTime(DateTime time, int days);
// Whether the time has not passed yet.
bool IsActiveTime(DateTime time);
// Whether today has the same month and day, in whatever year.
bool CompareDate(DateTime time);

std::string GetRemainTimeFormat(DateTime time);
std::string GetRemainTimeFormat(TimeSpan ts);
// A key that sorts as the texts of GetRemainTimeFormat read.
int GetRemainTimeSortNum(DateTime dateTime);
int GetRemainTimeSortNum(TimeSpan remainTime);
// In the largest unit only.
std::string GetRemainTimeFormatDayOnly(DateTime time);
std::string GetRemainTimeFormatDayOnly(TimeSpan ts);
std::string GetLastPlayTimeFormat(DateTime time);
std::string GetLastPlayTimeFormat(TimeSpan ts);

}  // namespace Lumo::FormatUtility
