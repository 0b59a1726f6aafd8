// Holds the wall clock for the length of a test and gives it back to the machine at its end, so that rules which read
// the time are judged on a day of the test's choosing, and not by how long the test took.
#pragma once

#include "base/date_time.h"

namespace Lumo {

// The day around which the sample game's dates are written, on which the journeys play: the labyrinth and its
// treasure box are open then.
inline const DateTime kContentDay(2026, 6, 10, 3, 0, 0, DateTimeKind::Utc);

// Held at `at` from the start when one is given; else the test sets the clock itself.
struct HeldClock {
  HeldClock() = default;
  explicit HeldClock(DateTime at) { WallClock::Set(at); }
  ~HeldClock() { WallClock::Set(std::nullopt); }
  HeldClock(const HeldClock&) = delete;
  HeldClock& operator=(const HeldClock&) = delete;
};

}  // namespace Lumo
