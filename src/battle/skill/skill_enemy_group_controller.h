// The enemies' skill slots, made anew for each wave. Their status plates (hud/enemy_panels_controller.h) show the
// places that it fills.
#pragma once

#include "battle/skill/skill_group_controller.h"

namespace Lumo {

class BattleKind;
class UnitManager;

class SkillEnemyGroupController : public SkillGroupController {
 public:
  using SpecialAttacks = std::vector<Ref<SpecialAttack>>;

  void Init() override { SetSlots(); }
  void SetSlots();

  Event<const SpecialAttacks&> OnSetSlots;
  // The slots are filled for these units, one a place; those after stay empty.
  Event<const UnitList&> OnSlotsFilled;

  // Bound by BattleHud: the side whose units it serves, and the battle, whose kind their skills are loaded for.
  Ref<UnitManager> enemySide;
  Ref<const BattleKind> battleKind;

 protected:
  void startRecast() override;
  void endRecast() override;

 private:
  SpecialAttacks CreateContainerAndAttachComponent(const UnitRef& unit);
  SpecialAttacks SlotListSearch(const UnitRef& unit, const Shared<SkillSlot>& slot);
};

}  // namespace Lumo
