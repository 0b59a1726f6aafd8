// Date-times and time spans in ticks of 100 ns, counted from 0001-01-01. A date-time remembers whether it is UTC or
// local, but comparison and subtraction look at the ticks alone.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo {

struct TimeSpan {
  static constexpr int64_t kTicksPerSecond = 10'000'000;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  int64_t ticks = 0;

  // These round to the millisecond and throw std::out_of_range for a span that does not fit.
  static TimeSpan FromSeconds(double seconds);
  static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
  static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
  static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
  static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }
  // "[d.]hh:mm[:ss]"
  static std::optional<TimeSpan> TryParse(std::string_view text);

  int Days() const { return static_cast<int>(ticks / kTicksPerDay); }
  int Hours() const { return static_cast<int>(ticks / kTicksPerHour % 24); }
  int Minutes() const { return static_cast<int>(ticks / kTicksPerMinute % 60); }
  int Seconds() const { return static_cast<int>(ticks / kTicksPerSecond % 60); }
  double TotalDays() const { return static_cast<double>(ticks) / kTicksPerDay; }
  double TotalHours() const { return static_cast<double>(ticks) / kTicksPerHour; }
  double TotalMinutes() const { return static_cast<double>(ticks) / kTicksPerMinute; }
  double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  double TotalMilliseconds() const { return static_cast<double>(ticks) / 10'000; }

  TimeSpan operator+(TimeSpan other) const { return {ticks + other.ticks}; }
  TimeSpan operator-(TimeSpan other) const { return {ticks - other.ticks}; }
  TimeSpan operator-() const { return {-ticks}; }
  auto operator<=>(const TimeSpan&) const = default;
};

enum class DateTimeKind { Unspecified, Utc, Local };

class DateTime {
 public:
  DateTime() = default;
  // The constructors and all arithmetic throw std::out_of_range outside the years 1 to 9999.
  explicit DateTime(int64_t ticks, DateTimeKind kind = DateTimeKind::Unspecified);
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
           DateTimeKind kind = DateTimeKind::Unspecified);

  static DateTime Now();
  static DateTime UtcNow();
  static DateTime MaxValue();
  static DateTime FromUnixSeconds(int64_t seconds);  // UTC
  // "yyyy-MM-dd[ HH:mm[:ss[.f]]]" with "-" or "/", " " or "T"; and the HTTP date. With a zone the result is local.
  static std::optional<DateTime> TryParse(std::string_view text);
  static int DaysInMonth(int year, int month);

  int64_t Ticks() const { return ticks; }
  DateTimeKind Kind() const { return kind; }
  int Year() const;
  int Month() const;
  int Day() const;
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  int DayOfWeek() const;  // Sunday is 0
  DateTime Date() const { return *this - TimeOfDay(); }
  TimeSpan TimeOfDay() const { return {ticks % TimeSpan::kTicksPerDay}; }

  // A value of unspecified kind counts as local in the first two and as UTC in the third.
  int64_t ToUnixSeconds() const;
  DateTime ToUniversalTime() const;
  DateTime ToLocalTime() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
  DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
  DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }

  // Patterns: yyyy yy MM M dd d ddd HH H hh h mm m ss s f.. tt zzz, quoted text and backslash escapes.
  std::string ToString(std::string_view pattern = "yyyy/MM/dd HH:mm:ss") const;

  DateTime operator+(TimeSpan span) const { return DateTime(ticks + span.ticks, kind); }
  DateTime operator-(TimeSpan span) const { return DateTime(ticks - span.ticks, kind); }
  TimeSpan operator-(DateTime other) const { return {ticks - other.ticks}; }
  bool operator==(const DateTime& other) const { return ticks == other.ticks; }
  std::strong_ordering operator<=>(const DateTime& other) const { return ticks <=> other.ticks; }

 private:
  int64_t ticks = 0;
  DateTimeKind kind = DateTimeKind::Unspecified;
};

// Where DateTime::Now and local times come from: the machine, unless the host has set them for a repeatable run.
namespace WallClock {

TimeSpan ZoneOffset();
void SetZoneOffset(TimeSpan offset);
// Holds the clock at `utc` until it is set again; nullopt gives it back to the machine.
void Set(std::optional<DateTime> utc);
// Call first in main, before any thread starts. Unless TZ names a zone, the C library reads the machine's zone again
// at every local-time conversion and replaces its note of it, so that libraries converting on several threads at
// once (libzip dates each member of an archive it opens) write that note together. Naming the machine's own zone
// changes no conversion, and after this one reading the others only compare the name.
void SettleMachineZone();

}  // namespace WallClock

}  // namespace Lumo
