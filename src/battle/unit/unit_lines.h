// What a unit's voice says, as the rules announce it: a hit that hurt it, and a skill's ill effect that reached it; its
// fall, where an enemy cries out and an ally draws the last words that it says once the dead are dealt with (or,
// falling silently, keeps none); and, for an enemy that stays on the field when beaten, its words in place of dying.
// The unit's voice player (voice/) listens, and loads the voice set that the battle names for the unit.
#pragma once

#include <string>

#include "core/signal.h"

namespace Lumo {

class GeneralUnitController;

struct UnitLines {
  // The file of the unit's voice set, which may be empty for a unit without one.
  static inline Signal<GeneralUnitController&, const std::string&> OnVoiceSetNamed;
  static inline Signal<GeneralUnitController&> OnHurt;
  static inline Signal<GeneralUnitController&> OnSuffering;
  // An enemy cries out as it falls; a card character draws its last words, or keeps none where it falls silently.
  static inline Signal<GeneralUnitController&> OnCry;
  static inline Signal<GeneralUnitController&, bool> OnLastWords;
  static inline Signal<GeneralUnitController&> OnLastWordsDue;
  static inline Signal<GeneralUnitController&> OnLingering;
};

}  // namespace Lumo
