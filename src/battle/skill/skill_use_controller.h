// One skill of one unit, with its cool-down.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class SpecialAttack;

class SkillUseController : public Component {
 public:
  virtual void AddCoolTime(float seconds) { Unbuilt(); }
  virtual void SubstractCoolTime(float seconds) { Unbuilt(); }
  Ref<SpecialAttack> GetSpecialAttack() const {
    Unbuilt();
    return {};
  }

  bool isReserve = false;
};

}  // namespace Lumo
