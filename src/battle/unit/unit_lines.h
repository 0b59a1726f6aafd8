// What a unit announces for its voice to say: a hit that hurt it; its fall, where an enemy cries out and an ally
// draws the last words that it says once the dead are dealt with (or, falling silently, keeps none); and, for an enemy
// that stays on the field when beaten, its words in place of dying. The unit's voice player (voice/) listens.
#pragma once

#include "core/signal.h"

namespace Lumo {

class GeneralUnitController;

struct UnitLines {
  static inline Signal<GeneralUnitController&> OnHurt;
  // An enemy cries out as it falls; a card character draws its last words, or keeps none where it falls silently.
  static inline Signal<GeneralUnitController&> OnCry;
  static inline Signal<GeneralUnitController&, bool> OnLastWords;
  static inline Signal<GeneralUnitController&> OnLingering;
};

}  // namespace Lumo
