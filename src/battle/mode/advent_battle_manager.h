// The battle against a world boss, as far as the enemies' conditions and the developers' console read it.
#pragma once

#include "battle/core/battle_manager.h"
#include "battle/data/stage_data.h"

namespace Lumo {

class AdventBattleManager : public BattleManager {
 public:
  int damageScoreTotal = 0;
  int64_t WorldBossBattleDataId = 0;
  Shared<AdventBattleData> battleData = MakeShared<AdventBattleData>();
};

}  // namespace Lumo
