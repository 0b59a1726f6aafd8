// Makes the unit state that an effect record's key names. Keys are matched exactly.
#pragma once

#include <string>
#include <vector>

#include "battle/state/unit_state.h"

namespace Lumo {

class UnitStateFactory {
 public:
  static bool CanCreate(const std::string& effectType);
  // Null for a key that names no state.
  static Shared<UnitState> Create(UnitState::SourceType source, const Shared<SkillEffectData>& skillEffectData,
                                  UnitRef userUnit = {});
  static std::vector<std::string> GetEffectTypeList();
};

}  // namespace Lumo
