// One window in which a quest scene is open: a fixed range of dates, or a weekly slot. The row's texts are service
// time; the answers are local time.
#pragma once

#include <string>

#include "data/master/records/quest.h"

namespace Lumo {

class QuestScheduleMasterEntity : public QuestScheduleMstRecord {
 public:
  explicit QuestScheduleMasterEntity(const Shared<QuestScheduleMstRecord>& record);

  // Of the current window, or else the next.
  DateTime GetStartDateTime() const;
  DateTime GetCloseDateTime() const;
  bool IsOpen() const;
  bool IsStarted() const;

  std::string startTime;
  std::string closeTime;
  TimeSpan onGoingTimeSpan;

 private:
  bool IsWeekly() const { return weeklyType != 0; }
  TimeSpan getOnGoingTimeSpan() const;
  DateTime getWeeklyTypeCaredDateTimeWithinWeek() const;
};

}  // namespace Lumo
