// The panel of one of the player's skills.
#pragma once

#include "battle/skill/skill_use_controller.h"

namespace Lumo {

class SkillPanelController : public SkillUseController {
 public:
  void ForcedReserveCancel() { Unbuilt(); }
  void CanNotuseSkillImgDispCtr(bool isCannot) { Unbuilt(); }
};

}  // namespace Lumo
