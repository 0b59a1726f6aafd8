/*
 * Builds the enemies' skill slots from the units on the field and those waiting. For every special
 * attack it hangs an object on the unit carrying a controller and the attack, files the controller
 * in the slot of the unit's place, and then loads the skill data. The collected attacks are
 * announced once all slots are ready. The recast hooks only raise and clear flags, as these skills
 * have no panels to update.
 */
#include "battle/skill/skill_enemy_group_controller.h"

#include "base/format.h"
#include "base/seq.h"
#include "battle/skill/special_attack.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {

// An enemy that waits to be summoned gets its skills now too.
void SkillEnemyGroupController::SetSlots() {
  const UnitList enemies = enemySide->GetSlotUnits();
  SpecialAttacks attacks;
  // SlotListSearch appends, so without this the controllers of the previous wave would stay in the
  // slots.
  for (const auto& slot : skillSlotList) slot->SlotList.clear();
  for (size_t i = 0; i < enemies.size(); ++i) seq::Append(attacks, SlotListSearch(enemies[i], skillSlotList.at(i)));
  SwitchStatusPanelVisibility(enemies);
  for (const UnitRef& absent : Fallen(enemies)) absent->Reflect();
  OnSetSlots(attacks);
}

void SkillEnemyGroupController::SwitchStatusPanelVisibility(const UnitList& units) {
  std::vector<bool> shown(skillSlotList.size());
  for (size_t i = 0; i < shown.size(); ++i) shown[i] = i < units.size();
  OnStatusPanelsShown(shown);
}

void SkillEnemyGroupController::SwitchStatusPanelVisibilityByPosition(const UnitList& units) {
  std::vector<bool> shown(skillSlotList.size());
  // Positions count from 1 and indexes from 0. With two units at positions 1 and 3, index 0
  // matches, but index 1 holds position 3 instead of 2, so only the first plate shows.
  for (int i = 0; i < seq::Size(shown); ++i) shown[i] = i < seq::Size(units) && units[i]->unitData->position == i + 1;
  OnStatusPanelsShown(shown);
}

SkillEnemyGroupController::SpecialAttacks SkillEnemyGroupController::CreateContainerAndAttachComponent(
    const UnitRef& unit) {
  SpecialAttacks attacks;
  for (int number = 1; number <= seq::Size(unit->unitData->specialAttacks); ++number) {
    // The object is a child of the unit. Controller and attack share it, which is how
    // SlotListSearch gets from one to the other.
    const auto holder = SceneObject::Create(Format("SkillSlot_{0}", number), unit->Object());
    holder->AddComponent<SkillHasnoPanelController>()->Init(this);
    attacks.push_back(holder->AddComponent<SpecialAttack>());
  }
  return attacks;
}

SkillEnemyGroupController::SpecialAttacks SkillEnemyGroupController::SlotListSearch(const UnitRef& unit,
                                                                                    const Shared<SkillSlot>& slot) {
  const SpecialAttacks attacks = CreateContainerAndAttachComponent(unit);
  for (const auto& attack : attacks) slot->SlotList.push_back(attack->GetComponent<SkillUseController>());
  // The slot now holds one controller for each special attack, so each gets skill data, which the
  // loop below dereferences.
  setSkillData(*slot, unit);
  for (const auto& controller : slot->SlotList) {
    controller->ContainerInit();
    controller->GetSpecialAttack()->SetSkillData(*controller->skillData, unit, battleKind.Get(), controller);
  }
  unit->SetSkillSlot(slot);
  return attacks;
}

void SkillEnemyGroupController::startRecast() {
  SkillGroupController::startRecast();
  IsRecasting = true;
}

void SkillEnemyGroupController::endRecast() {
  IsRecasting = false;
  for (const auto& slot : AllControllers()) {
    // Controllers still cooling keep their recast mark.
    if (!slot->isCooling && slot->skillData) slot->isPanelRecast = false;
  }
}

}  // namespace Lumo
