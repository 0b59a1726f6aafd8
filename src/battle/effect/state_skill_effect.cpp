/*
 * Hands out states by cloning one prototype per target, and reports only the units that accepted
 * theirs.
 */
#include "battle/effect/state_skill_effect.h"

#include "battle/state/special_states.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

SkillEffect::TargetSideType StateSkillEffect::TargetSide() const {
  return unitState->Is<PositiveUnitState>() ? TargetSideType::Ally : TargetSideType::Enemy;
}

UnitList StateSkillEffect::Triggering(GeneralUnitController& skillUser) {
  // The provoker is written to the prototype before any clone is made from it; target selection
  // later reads this field to find whom to attack.
  if (unitState->IsExactly<ProvokeUnitState>())
    static_cast<ProvokeUnitState&>(*unitState).attackTargetUnit = &skillUser;
  UnitList reached;
  for (const UnitRef& target : Targets()) {
    // A refused state earns neither a place in the result nor a hit effect.
    if (!target->condition.AddUnitState(unitState->Clone(), &skillUser.condition)) continue;
    AddOnce(reached, target);
    if (unitState->source == StateSource::SpecialAttack && !unitState->isInstant) {
      ShowOn(*target, unitState->Is<PositiveUnitState>() ? "eff_Hit_Common01_Buff_01" : "eff_Hit_Common01_Debuff_01");
    }
  }
  return reached;
}

}  // namespace Lumo
