// Makes the effect that a record's key names: a state effect for the keys of the unit-state factory, else one of the
// effects of its own table, else nothing.
#pragma once

#include <string>
#include <vector>

#include "battle/data/state_source.h"
#include "battle/effect/skill_effect.h"

namespace Lumo {

class SkillEffectFactory {
 public:
  static Shared<SkillEffect> Create(const Shared<SkillEffectData>& skillEffectData, const UnitRef& userUnit,
                                    StateSource source);
  // The keys that name no unit state.
  static std::vector<std::string> GetEffectTypeList();
};

}  // namespace Lumo
