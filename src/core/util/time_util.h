// Unix time, and a clock that can be set and then runs on.
#pragma once

#include "base/date_time.h"
#include "core/singleton.h"
#include "engine/scene/host.h"

namespace Lumo {

// Starts at 1970-01-01.
class TimeObject {
 public:
  DateTime GetTime() const { return LastTime.AddSeconds(Time::Real() - setAt); }
  // Never goes back unless forced.
  void Reset(DateTime dateTime, bool isForce = false) {
    if (!isForce && dateTime < GetTime()) return;
    LastTime = dateTime;
    setAt = Time::Real();
  }

 private:
  DateTime LastTime{1970, 1, 1};
  float setAt = Time::Real();
};

class UtilMng : public MngBase<UtilMng> {
 public:
  TimeObject clock;
};

struct TimeUtil {
  static int64_t GetUnixTime(DateTime targetTime = DateTime::Now()) { return targetTime.ToUnixSeconds(); }
  static DateTime GetUnixTimeToDateTime(int64_t unixTime) { return DateTime::FromUnixSeconds(unixTime).ToLocalTime(); }
  static DateTime GetNow(bool isServer = true) {
    return isServer ? UtilMng::Instance()->clock.GetTime() : DateTime::Now();
  }
  static std::string GetNowString(bool isServer = true) { return GetTimeString(GetNow(isServer)); }
  static std::string GetTimeString(DateTime dateTime) { return dateTime.ToString("yyyy/MM/dd HH:mm:ss"); }
  static void SetTime(DateTime dateTime, bool isForce = false) { UtilMng::Instance()->clock.Reset(dateTime, isForce); }

  // The whole periods of `repairTime` seconds since `lastTime`, which moves on by as many.
  static int UpdateRepaireTime(int64_t& lastTime, int repairTime) {
    const int64_t elapsed = GetUnixTime() - lastTime;
    if (!std::in_range<int>(elapsed)) throw std::overflow_error("Too much time has passed");
    const int64_t periods = repairTime == 0 ? 0 : elapsed / repairTime;
    lastTime += periods * repairTime;
    return static_cast<int>(periods);
  }
};

}  // namespace Lumo
