// The five kinds of points refill over time. The player record holds each count as of its last change; these functions
// derive the present from that and the server clock.
#pragma once

#include <string>

#include "base/date_time.h"

namespace Lumo {

struct RecoverTimeCalc {
  enum class Point { Ap, Bp, Fp, Cp, Ep };

  static TimeSpan Elapsed(Point point);
  // A count above the maximum, after a recovery item, stays as it is.
  static int Current(Point point);
  static bool IsMax(Point point);
  // The countdown to the next point, whether or not the count is full.
  static std::string Countdown(Point point);
  static TimeSpan TimeToFull(Point point);

  static TimeSpan ApElapseSecondFromLastRecover() { return Elapsed(Point::Ap); }
  static int recoverAp() { return Current(Point::Ap); }
  static bool isMaxAp() { return IsMax(Point::Ap); }
  static std::string NextApRecoverTimeString() { return Countdown(Point::Ap); }
  static TimeSpan TimeSpanToApFullyRecovered() { return TimeToFull(Point::Ap); }

  static TimeSpan BpElapseSecondFromLastRecover() { return Elapsed(Point::Bp); }
  static int recoverBp() { return Current(Point::Bp); }
  static bool isMaxBp() { return IsMax(Point::Bp); }
  static std::string NextBpRecoverTimeString() { return Countdown(Point::Bp); }
  static TimeSpan TimeSpanToBpFullyRecovered() { return TimeToFull(Point::Bp); }

  static TimeSpan FpElapseSecondFromLastRecover() { return Elapsed(Point::Fp); }
  static int recoverFp() { return Current(Point::Fp); }
  static bool isMaxFp() { return IsMax(Point::Fp); }
  static std::string NextFpRecoverTimeString() { return Countdown(Point::Fp); }
  static TimeSpan TimeSpanToFpFullyRecovered() { return TimeToFull(Point::Fp); }

  static TimeSpan CpElapseSecondFromLastRecover() { return Elapsed(Point::Cp); }
  static int recoverCp() { return Current(Point::Cp); }
  static bool isMaxCp() { return IsMax(Point::Cp); }
  static std::string NextCpRecoverTimeString() { return Countdown(Point::Cp); }
  static TimeSpan TimeSpanToCpFullyRecovered() { return TimeToFull(Point::Cp); }

  static TimeSpan EpElapseSecondFromLastRecover() { return Elapsed(Point::Ep); }
  static int recoverEp() { return Current(Point::Ep); }
  static bool isMaxEp() { return IsMax(Point::Ep); }
  static std::string NextEpRecoverTimeString() { return Countdown(Point::Ep); }
  static TimeSpan TimeSpanToEpFullyRecovered() { return TimeToFull(Point::Ep); }
};

}  // namespace Lumo
