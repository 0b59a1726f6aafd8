/*
 * Converts between tick counts, calendar fields and text, and supplies the clock and the zone
 * offset that these conversions use. Calendar fields are worked out from the ticks on demand
 * through std::chrono, whose day count starts in 1970, so a constant bridges the two epochs.
 * Parsing moves a Scanner over the text, lets IsValid judge the fields together and leaves what
 * follows them to ApplyZone. Printing walks the pattern one run of letters at a time. UtcNow and
 * ZoneOffset look at two process-wide atomics before they ask the machine, so a value held there
 * reaches local conversions too.
 */
#include "base/date_time.h"

#include <utility>

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "base/error.h"
#include "base/strings.h"

namespace Lumo {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kUnixEpochDays = 719'162;
constexpr int64_t kUnixEpochTicks = kUnixEpochDays * TimeSpan::kTicksPerDay;
// The last tick of 9999-12-31, one short of the year 10000.
constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
// Means that nothing is held. No held clock can equal it, since the ticks of a DateTime are not
// negative.
constexpr int64_t kFollowsMachine = INT64_MIN;
constexpr const char* kDayNames[] = {"日", "月", "火", "水", "木", "金", "土"};

std::atomic<int64_t> heldUtcTicks = kFollowsMachine;
std::atomic<int64_t> heldZoneTicks = kFollowsMachine;

// Days before 1970 come out negative, which sys_days accepts: tick 0 is day -719162, that is
// 0001-01-01.
chrono::year_month_day CalendarDay(int64_t ticks) {
  return chrono::sys_days(chrono::days(ticks / TimeSpan::kTicksPerDay - kUnixEpochDays));
}

// The month is checked before DaysInMonth is asked about it. The -1 that Scanner::Number gives for
// a missing number fails every range here, so parsers need no check of their own.
bool IsValid(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
         day <= DateTime::DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
         second >= 0 && second < 60;
}

// Clamps where operator+ would throw, so zone conversion works at both ends of the range: MaxValue
// taken to local time at +09:00 stays MaxValue.
DateTime Shifted(int64_t ticks, TimeSpan by, DateTimeKind kind) {
  return DateTime(std::clamp<int64_t>(ticks + by.ticks, 0, kMaxTicks), kind);
}

// Reads a text from left to right.
struct Scanner {
  std::string_view rest;

  // Leaves the text untouched when the next character is not in the set, which lets callers treat
  // a separator as optional.
  bool Take(std::string_view anyOf) {
    if (rest.empty() || anyOf.find(rest[0]) == std::string_view::npos) return false;
    rest.remove_prefix(1);
    return true;
  }
  std::string_view Digits() {
    const std::string_view digits = rest.substr(0, rest.find_first_not_of("0123456789"));
    rest.remove_prefix(digits.size());
    return digits;
  }
  // Digits takes no sign, so -1 cannot be a number that was read.
  int Number() { return str::TryParseInt(Digits()).value_or(-1); }
};

std::optional<DateTime> ParseHttpDate(const std::string& text) {
  std::tm parts{};
  const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
  // strptime returns where it stopped, so anything left over refuses the text. Years before 1900
  // have a negative tm_year and are refused too.
  if (!end || *end || parts.tm_year < 0) return std::nullopt;
  return DateTime::FromUnixSeconds(timegm(&parts)).ToLocalTime();
}

// Reads what is left after the clock fields. With nothing left the kind stays unspecified; any
// remainder that is not a zone refuses the whole text. An offset needs its colon, as "+0900" would
// be read as 900 hours.
std::optional<DateTime> ApplyZone(DateTime clock, Scanner in) {
  if (in.rest.empty()) return clock;
  in.Take(" ");
  if (in.rest == "Z") return clock.ToLocalTime();
  const bool behind = in.rest.starts_with('-');
  if (!in.Take("+-")) return std::nullopt;
  const std::optional<TimeSpan> offset = TimeSpan::TryParse(in.rest);
  if (!offset) return std::nullopt;
  // A zone ahead of UTC has its offset subtracted: 09:00+09:00 is 00:00 UTC, which then becomes
  // local.
  return Shifted(clock.Ticks(), behind ? *offset : -*offset, DateTimeKind::Utc).ToLocalTime();
}

// The runs of a pattern letter that PatternField prints as a reader expects; a letter outside the list is printed
// as it stands. The others (names of months and weekdays, one-letter zones and designators, the era) would print
// something else, so they are refused.
bool IsPrintedRun(char letter, int count) {
  switch (letter) {
    case 'y':
      return true;
    case 'd':
      return count <= 3;
    case 'M':
    case 'H':
    case 'h':
    case 'm':
    case 's':
      return count <= 2;
    case 'f':
      return count <= 7;
    case 't':
      return count == 2;
    case 'z':
      return count == 3;
    case 'F':
    case 'g':
    case 'K':
    case '%':
      return false;
    default:
      return true;
  }
}

// Expects a run that IsPrintedRun has accepted. The count is the least width, not a limit: "M"
// prints November as 11, "MM" prints March as 03.
std::string PatternField(const DateTime& time, char letter, int count) {
  const auto padded = [count](int value) { return fmt::format("{:0{}}", value, count); };
  switch (letter) {
    case 'y':
      return padded(count <= 2 ? time.Year() % 100 : time.Year());
    case 'M':
      return padded(time.Month());
    case 'd':
      return count >= 3 ? kDayNames[time.DayOfWeek()] : padded(time.Day());
    case 'H':
      return padded(time.Hour());
    case 'h':
      // Hours 0 and 12 both give 12, and 13 gives 1.
      return padded((time.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(time.Minute());
    case 's':
      return padded(time.Second());
    case 'f':
      // The fraction is cut, not rounded: 0.1299999 s printed with "ff" is 12.
      return fmt::format("{:07}", time.Ticks() % TimeSpan::kTicksPerSecond).substr(0, count);
    case 't':
      return time.Hour() < 12 ? "午前" : "午後";
    case 'z': {
      const TimeSpan zone = time.Kind() == DateTimeKind::Utc ? TimeSpan() : WallClock::ZoneOffset();
      // The width of 3 includes the sign, so 9 prints as +09. Minutes carry the sign of the span
      // as well, hence abs: -3:30 has hours -3 and minutes -30.
      return fmt::format("{:+03}:{:02}", zone.Hours(), std::abs(zone.Minutes()));
    }
    default:
      return std::string(count, letter);
  }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  // Written as a negation so that NaN is refused too. The limit is 4e18 ticks, which fits in 64
  // bits.
  if (!(std::abs(seconds) <= 4e11)) throw std::out_of_range("Time span out of range");
  return {std::llround(seconds * 1000) * 10'000};
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
  Scanner in{text};
  int days = 0;
  int hours = in.Number();
  // The first number counts as hours until a dot shows that it was days: "1.02:30" reads 1, then
  // moves it to days and takes 2 as the hours.
  if (in.Take(".")) days = std::exchange(hours, in.Number());
  const int minutes = in.Take(":") ? in.Number() : -1;
  const int seconds = in.Take(":") ? in.Number() : 0;
  // The date 1-1-1 only fills the places, so that IsValid can check the time. The bound on days
  // keeps FromDays within its range.
  if (!in.rest.empty() || days < 0 || days > 1'000'000 || !IsValid(1, 1, 1, hours, minutes, seconds))
    return std::nullopt;
  return FromDays(days) + FromSeconds(hours * 3600 + minutes * 60 + seconds);
}

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks(ticks), kind(kind) {
  if (ticks < 0 || ticks > kMaxTicks) throw std::out_of_range("Date-time out of range");
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind(kind) {
  if (!IsValid(year, month, day, hour, minute, second)) throw std::out_of_range("No such date-time");
  const int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count();
  ticks = kUnixEpochTicks + (days * 86400 + hour * 3600 + minute * 60 + second) * TimeSpan::kTicksPerSecond;
}

DateTime DateTime::Now() { return UtcNow().ToLocalTime(); }

DateTime DateTime::UtcNow() {
  // Read once into a local, so a change on another thread cannot fall between the test and the
  // use.
  if (const int64_t held = heldUtcTicks; held != kFollowsMachine) return DateTime(held, DateTimeKind::Utc);
  const chrono::nanoseconds sinceEpoch = chrono::system_clock::now().time_since_epoch();
  return DateTime(kUnixEpochTicks + sinceEpoch.count() / 100, DateTimeKind::Utc);
}

DateTime DateTime::MaxValue() { return DateTime(kMaxTicks); }

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return DateTime(kUnixEpochTicks, DateTimeKind::Utc).AddSeconds(static_cast<double>(seconds));
}

std::optional<DateTime> DateTime::TryParse(std::string_view text) {
  // Must outlive the scanner, which only views it.
  const std::string trimmed = str::Trim(text);
  if (trimmed.ends_with("GMT")) return ParseHttpDate(trimmed);
  Scanner in{trimmed};
  const int year = in.Number();
  // Month and day are required, so their absence gives -1; absent time fields give 0. Each
  // statement consumes text, so their order is the order of the format.
  const int month = in.Take("-/") ? in.Number() : -1;
  const int day = in.Take("-/") ? in.Number() : -1;
  const int hour = in.Take(" T") ? in.Number() : 0;
  const int minute = in.Take(":") ? in.Number() : 0;
  const int second = in.Take(":") ? in.Number() : 0;
  std::string fraction(in.Take(".") ? in.Digits() : "");
  // Pads or cuts to seven digits, which makes the fraction a tick count: ".5" becomes 5000000,
  // half a second.
  fraction.resize(7, '0');
  if (!IsValid(year, month, day, hour, minute, second)) return std::nullopt;
  return ApplyZone(DateTime(year, month, day, hour, minute, second) + TimeSpan{str::ParseInt(fraction)}, in);
}

int DateTime::DaysInMonth(int year, int month) {
  return static_cast<int>(static_cast<unsigned>((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const { return static_cast<int>(CalendarDay(ticks).year()); }
int DateTime::Month() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).month())); }
int DateTime::Day() const { return static_cast<int>(static_cast<unsigned>(CalendarDay(ticks).day())); }
// Day 0, 0001-01-01, is a Monday, hence the 1 added.
int DateTime::DayOfWeek() const { return static_cast<int>((ticks / TimeSpan::kTicksPerDay + 1) % 7); }

int64_t DateTime::ToUnixSeconds() const {
  return (ToUniversalTime().ticks - kUnixEpochTicks) / TimeSpan::kTicksPerSecond;
}

DateTime DateTime::ToUniversalTime() const {
  return kind == DateTimeKind::Utc ? *this : Shifted(ticks, -WallClock::ZoneOffset(), DateTimeKind::Utc);
}

// The result carries the new kind, so converting it again does not shift it twice.
DateTime DateTime::ToLocalTime() const {
  return kind == DateTimeKind::Local ? *this : Shifted(ticks, WallClock::ZoneOffset(), DateTimeKind::Local);
}

// Counts months from year 0 and goes through the first of the target month, so a day that the
// month lacks becomes its last: 2024-01-31 plus 1 is total 24289, thus 2024-02-01, plus min(31,
// 29) - 1 days, 2024-02-29.
DateTime DateTime::AddMonths(int months) const {
  const int total = Year() * 12 + Month() - 1 + months;
  const DateTime first(total / 12, total % 12 + 1, 1, 0, 0, 0, kind);
  return first.AddDays(std::min(Day(), DaysInMonth(first.Year(), first.Month())) - 1) + TimeOfDay();
}

std::string DateTime::ToString(std::string_view pattern) const {
  // One letter alone names a standard pattern, which is not ours.
  if (pattern.size() == 1) throw FormatError("The date pattern \"" + std::string(pattern) + "\" is not supported");
  const std::string whole(pattern);
  std::string text;
  while (!pattern.empty()) {
    const char letter = pattern[0];
    // The length of the run of equal letters; at the end of the pattern the search gives npos,
    // which min turns into the size.
    size_t used = std::min(pattern.find_first_not_of(letter), pattern.size());
    if (letter == '\\') {
      if (pattern.size() < 2) throw FormatError("The date pattern \"" + whole + "\" ends in an escape");
      text += pattern.substr(1, 1);
      // Overrides the run length, so that in a doubled backslash the second one is printed.
      used = 2;
    } else if (letter == '\'' || letter == '"') {
      const size_t close = pattern.find(letter, 1);
      if (close == std::string_view::npos) throw FormatError("The date pattern \"" + whole + "\" has an open quote");
      text += pattern.substr(1, close - 1);
      used = close + 1;
    } else if (!IsPrintedRun(letter, static_cast<int>(used))) {
      throw FormatError("\"" + std::string(used, letter) + "\" in the date pattern \"" + whole + "\" is not supported");
    } else {
      text += PatternField(*this, letter, static_cast<int>(used));
    }
    pattern.remove_prefix(std::min(used, pattern.size()));
  }
  return text;
}

namespace WallClock {

TimeSpan ZoneOffset() {
  if (const int64_t held = heldZoneTicks; held != kFollowsMachine) return {held};
  // Read at the first use and kept, so one run has one machine offset, also for dates on the other
  // side of a daylight-saving change.
  static const int64_t machineSeconds = [] {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    return localtime_r(&now, &local) ? local.tm_gmtoff : 0;
  }();
  return {machineSeconds * TimeSpan::kTicksPerSecond};
}

void SetZoneOffset(TimeSpan offset) { heldZoneTicks = offset.ticks; }
// Takes the ticks without looking at the kind, so the caller must pass UTC.
void Set(std::optional<DateTime> utc) { heldUtcTicks = utc ? utc->Ticks() : kFollowsMachine; }

void SettleMachineZone() {
  // The library's own default, named; a zone that the user set stays.
  setenv("TZ", ":/etc/localtime", 0);
  tzset();
}

}  // namespace WallClock

}  // namespace Lumo
