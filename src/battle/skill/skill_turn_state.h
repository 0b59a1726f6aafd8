// What the skills' turns share: the battle's skill manager sets it as the battle starts deciding and as attacks begin
// and end, and every slot reads it as it counts its cool-down and its side's recast.
#pragma once

namespace Lumo {

struct SkillTurnState {
  bool isSkillAnimationNow = false;  // an attack is under way: cool-downs and recasts charge slowly
  bool isCooling = false;            // cool-downs run from the battle's first decision on
};

}  // namespace Lumo
