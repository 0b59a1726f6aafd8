// Who may stand in a party together. The party picker marks the cards that may not join, and the server refuses a
// party that breaks the rule.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace Lumo::PartyRules {

// Two characters of one serial never stand in one party; magic items may. `others` are the serials of the characters
// that stay in the party.
inline bool MayJoin(std::span<const int> others, int serial) {
  return std::ranges::find(others, serial) == others.end();
}

// A serial that two of the party's characters share, or 0 when none do.
inline int SharedSerial(std::vector<int> characters) {
  std::ranges::sort(characters);
  const auto twin = std::ranges::adjacent_find(characters);
  return twin == characters.end() ? 0 : *twin;
}

}  // namespace Lumo::PartyRules
