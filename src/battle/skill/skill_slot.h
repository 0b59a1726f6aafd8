// One unit position's status panel and skill controllers.
#pragma once

#include "battle/hud/status_panel_controller.h"
#include "battle/skill/skill_use_controller.h"

namespace Lumo {

struct SkillSlot {
  Ref<StatusPanelController> StatusPanel;
  std::vector<Ref<SkillUseController>> SlotList;
};

}  // namespace Lumo
