// One side's skill slots and their common recast.
#pragma once

#include "battle/skill/skill_slot.h"

namespace Lumo {

class SkillGroupController : public Component {
 public:
  SharedList<SkillSlot> skillSlotList;
};

}  // namespace Lumo
