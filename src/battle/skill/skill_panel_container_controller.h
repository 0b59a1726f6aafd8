// The player's skill panels.
#pragma once

#include "battle/skill/skill_group_controller.h"

namespace Lumo {

class SkillPanelContainerController : public SkillGroupController {
 public:
  bool isImageLoaded = false;
};

}  // namespace Lumo
