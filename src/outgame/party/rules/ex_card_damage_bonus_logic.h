// The damage bonus that a party's support members grant.
#pragma once

#include <cstdint>
#include <vector>

#include "base/error.h"

namespace Lumo {

struct ExCardDamageBonusLogic {
  static int GetEffectRate(const std::vector<int64_t>& /*exCardIdList*/) {
    Unbuilt();
    return 0;
  }
};

}  // namespace Lumo
