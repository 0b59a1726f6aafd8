/*
 * Derives the server's time from the last one set plus the real seconds passed since, and converts
 * date-times between the service's zone and the device's.
 */
#include "api/server_time_utility.h"

#include "base/error.h"
#include "base/format.h"
#include "core/constants/common_const.h"
#include "engine/scene/host.h"

namespace Lumo {
namespace {

int WholeRealSeconds() { return static_cast<int>(Time::Real()); }

}  // namespace

DateTime ServerTimeUtility::Now() {
  // Set to 12:00:00 at real second 100, it gives 12:00:30 at 130. Both readings drop their
  // fractions, so a step can come early: set at 100.9 and read at 101.0, it has already gained a
  // second.
  return serverTime ? serverTime->AddSeconds(WholeRealSeconds() - baseOffsetTime) : DateTime();
}

void ServerTimeUtility::SetNow(DateTime value) {
  serverTime = value;
  baseOffsetTime = WholeRealSeconds();
}

DateTime ServiceTimeConverter::CombineToLocalDateTime(std::string_view date, std::string_view time) {
  const std::string text = Format("{0} {1} {2}", date, time, CommonConst::TIME_ZONE_OFFSET);
  if (const auto parsed = DateTime::TryParse(text)) return *parsed;
  throw FormatError("not a date and time: " + text);
}

DateTime ServiceTimeConverter::ConvertToLocalDateTime(DateTime serviceTime) {
  // Going through text drops fractions of a second.
  return CombineToLocalDateTime(serviceTime.ToString("yyyy-MM-dd"), serviceTime.ToString("HH:mm:ss"));
}

DateTime ServiceTimeConverter::ConvertToServiceDateTime(DateTime localTime) {
  // With the service at +9 hours and the device at +1, this adds 8 hours.
  return localTime + (CommonConst::TimeZoneOffset - WallClock::ZoneOffset());
}

}  // namespace Lumo
