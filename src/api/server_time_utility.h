// The server's clock, which schedules and timers follow whatever the device's clock does, and the service's time zone.
#pragma once

#include "base/date_time.h"

namespace Lumo {

class ServerTimeUtility {
 public:
  enum class TimecopMode { None, Travel };
  static inline TimecopMode Mode = TimecopMode::None;  // Travel when the last response carried a time

  // Local time in whole-second steps. The zero date-time until the first setting.
  static DateTime Now();
  static void SetNow(DateTime value);

 private:
  static inline std::optional<DateTime> serverTime;
  static inline int baseOffsetTime = 0;  // real seconds since start-up at the setting
};

// Master data is written in the service's zone.
struct ServiceTimeConverter {
  // Throws FormatError for texts that are no date and time.
  static DateTime CombineToLocalDateTime(std::string_view date, std::string_view time);
  static DateTime ConvertToLocalDateTime(DateTime serviceTime);
  static DateTime ConvertToServiceDateTime(DateTime localTime);
};

}  // namespace Lumo
