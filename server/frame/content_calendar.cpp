#include "server/frame/content_calendar.h"

#include "base/strings.h"

namespace Lumo::Server {
namespace {

constexpr int64_t kTicksPerWeek = 7 * TimeSpan::kTicksPerDay;

// The game reads a close at 2030-12-31 23:59:59 in Japan time, as the tables are written, as no end at all.
const DateTime kOpenEnded(2030, 12, 31, 14, 59, 59, DateTimeKind::Utc);

void MoveDate(DateTime& date, TimeSpan shift) {
  const int64_t moved = date.Ticks() + shift.ticks;
  if (date.Ticks() == 0 || date.Ticks() == DateTime::MaxValue().Ticks() || moved <= 0 ||
      moved >= DateTime::MaxValue().Ticks() || date.ToUniversalTime() == kOpenEnded)
    return;
  date = DateTime(moved, date.Kind());
}

// A day kept as text ("2026-07-05"), as the schedules keep theirs beside a time of day, moves as a date does. A text
// that spells no day stays.
void MoveDay(std::string& text, TimeSpan shift) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return;
  const auto year = str::TryParseInt(text.substr(0, 4));
  const auto month = str::TryParseInt(text.substr(5, 2));
  const auto day = str::TryParseInt(text.substr(8, 2));
  if (!year || !month || !day || *year < 1 || *year > 9000 || *month < 1 || *month > 12 || *day < 1 ||
      *day > DateTime::DaysInMonth(*year, *month))
    return;
  text = DateTime(*year, *month, *day).AddDays(shift.TotalDays()).ToString("yyyy-MM-dd");
}

}  // namespace

TimeSpan CalendarShift(DateTime contentDay, DateTime today) {
  const int64_t since = today.Ticks() - contentDay.Date().Ticks();
  const int64_t weeks = since / kTicksPerWeek - (since % kTicksPerWeek < 0 ? 1 : 0);
  return {weeks * kTicksPerWeek};
}

void MoveDates(const TypeInfo& type, void* value, TimeSpan shift) {
  switch (type.kind) {
    case TypeKind::DateTime:
      MoveDate(*static_cast<DateTime*>(value), shift);
      return;
    case TypeKind::Record:
      for (const FieldInfo& field : type.fields) {
        if (field.type().kind == TypeKind::String && field.name.ends_with("Date"))
          MoveDay(*static_cast<std::string*>(field.In(value)), shift);
        else
          MoveDates(field.type(), field.In(value), shift);
      }
      return;
    case TypeKind::Nullable:
    case TypeKind::List:
      for (size_t index = 0; index < type.count(value); ++index)
        MoveDates(type.element(), const_cast<void*>(type.at(value, index)), shift);
      return;
    case TypeKind::Map:
      for (const MapEntry& entry : type.entries(value))
        MoveDates(type.element(), const_cast<void*>(entry.value), shift);
      return;
    default:
      return;
  }
}

}  // namespace Lumo::Server
