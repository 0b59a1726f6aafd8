// The sample game's dates are written around a day of its own, the day on which the journeys play. A server that plays
// on today's date moves every date of the content by the whole weeks from that day to today, so that its seasons,
// events and schedules stand around today as they stand around that day, on the same weekdays: none of them expires.
#pragma once

#include "base/record.h"

namespace Lumo::Server {

// The whole weeks from the week that begins on `contentDay` to the one that holds `today`; none within that week.
TimeSpan CalendarShift(DateTime contentDay, DateTime today);

// Moves every date of the value, a record or a list of them, by `shift`: its date-times, and the days that a field
// named `...Date` keeps as text. An unset date stays unset, and so does one that the move would take out of the
// calendar's years, and the close that the game reads as no end.
void MoveDates(const TypeInfo& type, void* value, TimeSpan shift);

}  // namespace Lumo::Server
