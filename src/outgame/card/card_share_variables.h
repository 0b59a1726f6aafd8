// What the screens of each card operation share while the player moves between them.
#pragma once

#include "base/error.h"
#include "outgame/card/sell/card_sell_share_variable.h"

namespace Lumo {

struct CardEnhanceShareVariable {
  static inline bool isMaterialOnly = false;

  static void ClearValue() { Unbuilt(); }
  static void ClearAllValue() { Unbuilt(); }
};

struct CardEvolutionShareVariable {
  static void ClearAllValue() { Unbuilt(); }
};

struct CardRareBreakShareVariable {
  static void ClearAllValue() { Unbuilt(); }
};

struct CardLimitBreakShareVariable {
  static void ClearAllValue() { Unbuilt(); }
};

}  // namespace Lumo
