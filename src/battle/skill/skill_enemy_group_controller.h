// The enemies' skill slots, made anew for each wave, and their status panels.
#pragma once

#include "battle/skill/skill_group_controller.h"
#include "engine/ui/node.h"

namespace Lumo {

class BattleKind;
class UnitManager;

class SkillEnemyGroupController : public SkillGroupController {
 public:
  using SpecialAttacks = std::vector<Ref<SpecialAttack>>;

  ui::Node Layout();
  void Init() override { SetSlots(); }
  void SetSlots();

  Event<const SpecialAttacks&> OnSetSlots;

  // Bound by BattleHud: the side whose units it serves, and the battle, whose kind their skills are loaded for.
  Ref<UnitManager> enemySide;
  Ref<const BattleKind> battleKind;

 protected:
  void startRecast() override;
  void endRecast() override;
  virtual void SwitchStatusPanelVisibility(const UnitList& units);
  void SwitchStatusPanelVisibilityByPosition(const UnitList& units);

 private:
  SpecialAttacks CreateContainerAndAttachComponent(const UnitRef& unit);
  SpecialAttacks SlotListSearch(const UnitRef& unit, const Shared<SkillSlot>& slot);
};

}  // namespace Lumo
