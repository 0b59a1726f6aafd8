/*
 * Works out how many points the player has now, and how long until the next one or a full count,
 * without writing anything back. Each call reads the user record afresh, picks the kind's row in
 * Rules and compares the stored time with the server clock. Current builds on Elapsed and Maximum,
 * and IsMax and TimeToFull build on Current.
 */
#include "data/player/recover_time_calc.h"

#include <algorithm>
#include <cmath>

#include "api/server_time_utility.h"
#include "base/format.h"
#include "base/math.h"
#include "core/constants/common_const.h"
#include "data/master/card_growth_repositories.h"
#include "data/player/user_repositories.h"

namespace Lumo {

namespace {

using Point = RecoverTimeCalc::Point;

// Pointers to members let one set of functions serve all the kinds. The interval is held twice, in
// seconds for the countdowns and in minutes for the count, and the two must agree.
struct Rule {
  int UserDataRecord::* count;
  DateTime UserDataRecord::* lastUpdate;
  int intervalSeconds;
  float intervalMinutes;
  int maximum;
};

// In the order of Point. The maximum of AP comes from the player's level.
constexpr Rule Rules[] = {
    {&UserDataRecord::ap, &UserDataRecord::apLastUpdateTime, CommonConst::AP_RECOVER_SECOND,
     CommonConst::AP_RECOVER_MIN, 0},
    {&UserDataRecord::bp, &UserDataRecord::bpLastUpdateTime, CommonConst::BP_RECOVER_SECOND,
     CommonConst::BP_RECOVER_MIN, CommonConst::BP_MAX},
    {&UserDataRecord::fp, &UserDataRecord::fpLastUpdateTime, CommonConst::FP_RECOVER_SECOND,
     CommonConst::FP_RECOVER_MIN, CommonConst::FP_MAX},
    {&UserDataRecord::cp, &UserDataRecord::cpLastUpdateTime, CommonConst::CP_RECOVER_SECOND,
     CommonConst::CP_RECOVER_MIN, CommonConst::CP_MAX},
    {&UserDataRecord::ep, &UserDataRecord::epLastUpdateTime, CommonConst::EP_RECOVER_SECOND,
     CommonConst::EP_RECOVER_MIN, CommonConst::EP_MAX},
};

// Point is used as an index, so a new kind needs its row at the same position in Rules.
const Rule& RuleOf(Point point) { return Rules[static_cast<int>(point)]; }

Shared<UserDataRecord> User() { return UserDataModelRepository::Instance()->GetUserData(); }

// Without a row for the player's level the AP maximum is 0: the stored count stands, and counts as full.
int Maximum(Point point) {
  if (point != Point::Ap) return RuleOf(point).maximum;
  const auto user = User();
  const auto level = UserLevelMstModelRepository::Instance()->GetByLevel(user ? std::max(user->level, 1) : 1);
  return level ? level->ap : 0;
}

// With an interval of 300 and 700 seconds elapsed, the remainder is 100 and 200 seconds are left.
// On an exact multiple the result is the whole interval, not 0.
double SecondsToNextPoint(Point point) {
  const int interval = RuleOf(point).intervalSeconds;
  return interval - std::fmod(RecoverTimeCalc::Elapsed(point).TotalSeconds(), interval);
}

}  // namespace

TimeSpan RecoverTimeCalc::Elapsed(Point point) {
  const auto user = User();
  return user ? ServerTimeUtility::Now() - (*user).*RuleOf(point).lastUpdate : TimeSpan();
}

int RecoverTimeCalc::Current(Point point) {
  const auto user = User();
  if (!user) return 0;
  const int stored = (*user).*RuleOf(point).count;
  const int maximum = Maximum(point);
  if (stored >= maximum) return stored;
  // Only whole intervals count: with 5 minutes per point, 12 minutes give 2, so a stored 3 becomes
  // 5.
  const double recovered = std::trunc(Elapsed(point).TotalMinutes() / RuleOf(point).intervalMinutes);
  return std::min(ToInt(stored + recovered), maximum);
}

bool RecoverTimeCalc::IsMax(Point point) { return Current(point) >= Maximum(point); }

std::string RecoverTimeCalc::Countdown(Point point) {
  const TimeSpan left = TimeSpan::FromSeconds(SecondsToNextPoint(point));
  // Minutes and seconds are the parts of the span, not totals. 3725 seconds read 1:02:05 for Cp,
  // while another kind would show 02:05.
  const std::string minutesAndSeconds = Format("{0:00}:{1:00}", left.Minutes(), left.Seconds());
  return point == Point::Cp ? Format("{0}:{1}", left.Hours(), minutesAndSeconds) : minutesAndSeconds;
}

// Only BP takes off the part of the current interval that has passed.
TimeSpan RecoverTimeCalc::TimeToFull(Point point) {
  const double missing = static_cast<double>(Maximum(point)) - Current(point);
  if (!User() || missing <= 0) return {};
  const int interval = RuleOf(point).intervalSeconds;
  // With 3 points missing, an interval of 600 and 200 seconds to the next point, BP gives 200 + 2
  // * 600 = 1400 seconds and the other kinds 1800.
  return TimeSpan::FromSeconds(point == Point::Bp ? SecondsToNextPoint(point) + (missing - 1) * interval
                                                  : missing * interval);
}

}  // namespace Lumo
