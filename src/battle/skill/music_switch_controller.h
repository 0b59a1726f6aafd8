// The music switch's panel.
#pragma once

#include "battle/skill/skill_panel_controller.h"

namespace Lumo {

class MusicSwitchController : public SkillPanelController {
 public:
  bool isCanAction = false;
};

}  // namespace Lumo
