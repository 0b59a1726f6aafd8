// The battle against another player's party, as far as the developers' console reads it.
#pragma once

#include "base/error.h"
#include "battle/core/battle_manager.h"
#include "battle/data/arena_battle_data.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {

class SpecialAttack;

// The side's extra unit, whose EX attack the player may fire once its condition is met.
class ArenaAllySubUnitManager : public UnitManager {
 public:
  // Null when the sub unit or its skill is missing.
  Ref<SpecialAttack> GetSpecialAttack() const {
    Unbuilt();
    return {};
  }
};

class ArenaBattleManager : public BattleManager {
 public:
  enum class ExAttackStatus { None, Achievement, ExAttackWait, Use, AfterUse };

  Shared<ArenaBattleData> battleData = MakeShared<ArenaBattleData>();
  Ref<ArenaAllySubUnitManager> AllySubUnitManager;
  int exAttackDamage = 0;
  ExAttackStatus exAttackStatus = ExAttackStatus::None;
};

}  // namespace Lumo
