// The period of an event, and the texts that say how long it still runs. The colour names are markup colours.
#pragma once

#include <string>

#include "base/date_time.h"

namespace Lumo {

struct EventScenePeriodTime {
  // From this many days left the end date is shown in place of the days.
  static constexpr int PeriodTextRemainThresholdDays = 11;

  bool IsOpen() const;
  TimeSpan GetCloseRemainTime() const;

  // The end date, the days, the hours or "ending soon", whichever fits the time left.
  std::string CreateRemainPeriodText(const std::string& remainColorName) const;
  std::string CreatePeriodText() const;
  std::string CreatePeriodText(const std::string& dateTimeColorName) const;
  std::string CreateRemainPeriodDaysText() const;
  std::string CreateRemainPeriodDaysText(int days) const;
  std::string CreateRemainPeriodDaysText(const std::string& daysColorName) const;
  std::string CreateRemainPeriodDaysText(const std::string& daysColorName, int days) const;
  std::string CreateRemainPeriodHourTimeText() const;
  std::string CreateRemainPeriodHourTimeText(const std::string& daysColorName) const;
  std::string CreateRemainPeriodHourTimeText(const std::string& daysColorName, int hours) const;

  DateTime StartTime;
  DateTime CloseTime;
};

}  // namespace Lumo
