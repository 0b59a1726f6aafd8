// The enemies' skill slots.
#pragma once

#include "battle/skill/skill_group_controller.h"

namespace Lumo {

class SkillEnemyGroupController : public SkillGroupController {
 public:
  void SetSlots() { Unbuilt(); }
};

}  // namespace Lumo
