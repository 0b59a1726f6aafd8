// The selections that the training and selling screens keep between them.
#pragma once

#include "base/error.h"

namespace Lumo {

struct CardEnhanceShareVariable {
  static void ClearValue() { Unbuilt(); }
};

struct CardSellShareVariable {
  static void ClearAllValue() { Unbuilt(); }
};

}  // namespace Lumo
