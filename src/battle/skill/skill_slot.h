// A unit position's row of skills, and the choice of who uses which skill next.
#pragma once

#include "base/seq.h"
#include "base/shared.h"
#include "battle/skill/skill_use_controller.h"
#include "battle/unit/general_unit_controller.h"

namespace Lumo {

struct SkillSlot {
  std::vector<Ref<SkillUseController>> SlotList;  // controller i serves the unit's skill i
};

// The controllers of the unit's skills that it has, in the order of its skills; none without a slot.
inline std::vector<Ref<SkillUseController>> SkillUseControllers(const GeneralUnitController& unit) {
  if (!unit.skillSlot) return {};
  return seq::Where(unit.skillSlot->SlotList, [](const auto& slot) { return slot != nullptr; });
}

// Holds either a slot, or a conditional skill, which has none.
struct SkillUseSet {
  SkillUseSet(UnitRef unit, Ref<SkillUseController> slot) : userUnit(std::move(unit)), skillUse(std::move(slot)) {}
  SkillUseSet(UnitRef unit, Shared<SkillData> skill)
      : userUnit(std::move(unit)), conditionalSkillData(std::move(skill)) {}

  UnitRef userUnit;
  Ref<SkillUseController> skillUse;
  Shared<SkillData> conditionalSkillData;
};

}  // namespace Lumo
