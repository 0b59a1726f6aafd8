// How long the term-based arenas hold the cards of their parties. The card lists mark such a card as in a party, and
// the server refuses to sell, store, train with, break or spend it, by these same rules: once the cup or the limited
// arena has closed, its parties hold nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace Lumo::ArenaPartyRules {

// The parties of a cup ("challengeCup") and of a limited arena ("offence", "defence"), whose cards are held only while
// the arena lasts; every other party holds its cards as long as it names them.
inline bool IsTermBound(const std::optional<std::string>& deckType) {
  return deckType == "challengeCup" || deckType == "offence" || deckType == "defence";
}

// A card of a cup's or a limited arena's party is held until the arena's end time has passed; at that very time it
// still is.
inline bool Holds(DateTime endTime, DateTime now) { return now <= endTime; }

// A season of a cup or a limited arena runs from its start to its close, both included.
template <class Season>
bool IsOpen(const Season& season, DateTime now) {
  return season.startTime <= now && now <= season.closeTime;
}

// Whether an EX party of this type holds its members: a cup's while its own cup is open, a limited arena's while one
// is held, the regular arena's (and any other) always.
inline bool ExPartyHolds(std::string_view exDeckType, bool isItsCupOpen, bool isALimitedArenaHeld) {
  if (exDeckType == "challengeCup") return isItsCupOpen;
  if (exDeckType == "limitedArena_offence" || exDeckType == "limitedArena_defence") return isALimitedArenaHeld;
  return true;
}

}  // namespace Lumo::ArenaPartyRules
