/*
 * Looks the battle up once and keeps it, but reads the acting side again at each init, which has
 * to run before either unit list is asked for.
 */
#include "battle/ai/checker_base.h"

#include "battle/core/battle_manager.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {

CheckerBase::CheckerBase() = default;
CheckerBase::~CheckerBase() = default;

void CheckerBase::init() {
  if (!battleManager) battleManager = Owner().GetComponent<BattleManager>();
  CheckTarget = battleManager->LatestSkillActionSide;
}

UnitList CheckerBase::LivingUnits() const { return CheckTarget->GetUnitList(true); }

UnitList CheckerBase::DeadUnits() const { return Fallen(CheckTarget->GetSlotUnits()); }

}  // namespace Lumo
