// The win streak of the regular arena and the cup, one rule for both: a win adds to the streak held before the battle,
// while the last win is recent enough, and its bonus is that streak's, not the one that the win makes. The arena's top
// counts down to the bonus the same way: after two wins of a table that pays from three, two more wins are needed.
#pragma once

#include "base/date_time.h"
#include "base/seq.h"

namespace Lumo::Server {

// The streak that a win at `now` adds to: none once the window after the last win has passed.
inline int StreakHeld(int consecutiveVictories, DateTime lastVictoryTime, DateTime now, int windowMinutes) {
  return now < lastVictoryTime.AddMinutes(windowMinutes) ? consecutiveVictories : 0;
}

// The bonus of the highest threshold that the streak held has reached, the first in the table's order among equal
// ones; none below every threshold. The rows need not be in order.
template <class BonusRows>
int StreakBonus(const BonusRows& rows, int streakHeld) {
  const auto row = seq::Find(seq::SortedByDescending(rows, [](const auto& row) { return row->consecutiveVictories; }),
                             [&](const auto& row) { return row->consecutiveVictories <= streakHeld; });
  return row ? row->pointBonus : 0;
}

}  // namespace Lumo::Server
