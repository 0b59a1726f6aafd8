// The effect of every key that names a unit state: it offers each target its own copy of a prototype. Good states go
// to the user's side and bad ones to the other.
#pragma once

#include "battle/effect/skill_effect.h"
#include "battle/state/unit_state.h"

namespace Lumo {

class StateSkillEffect : public SkillEffect {
  LUMO_EFFECT_CLASS(StateSkillEffect, SkillEffect, "");
  StateSkillEffect(const Shared<SkillEffectData>& skillEffectData, Shared<UnitState> unitState)
      : SkillEffect(skillEffectData), unitState(std::move(unitState)) {}

  TargetSideType TargetSide() const override;
  UnitList Triggering(GeneralUnitController& skillUser) override;

  Shared<UnitState> unitState;
};

}  // namespace Lumo
