// The battle against a world boss, as far as the enemies' conditions read it.
#pragma once

#include "battle/core/battle_manager.h"

namespace Lumo {

class AdventBattleManager : public BattleManager {
 public:
  int damageScoreTotal = 0;
};

}  // namespace Lumo
