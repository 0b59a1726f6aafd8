// The battle against a raid boss, as far as the developers' console reads it.
#pragma once

#include "battle/core/battle_manager.h"
#include "battle/data/stage_data.h"

namespace Lumo {

class RaidBattleManager : public BattleManager {
 public:
  int64_t RaidBattleDataId = 0;
  Shared<RaidBattleData> battleData = MakeShared<RaidBattleData>();
};

}  // namespace Lumo
