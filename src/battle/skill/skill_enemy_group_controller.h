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
  // One flag a place, whether the status plate of the place shows; the HUD's plates hear it.
  Event<const std::vector<bool>&> OnStatusPanelsShown;

  // Bound by BattleHud: the side whose units it serves, and the battle, whose kind their skills are loaded for.
  Ref<UnitManager> enemySide;
  Ref<const BattleKind> battleKind;

 protected:
  // A place's plate shows when the place is filled.
  virtual void SwitchStatusPanelVisibility(const UnitList& units);
  // A place's plate shows only when the unit of the place stands at the place's position, as the boss battles show.
  void SwitchStatusPanelVisibilityByPosition(const UnitList& units);
  void startRecast() override;
  void endRecast() override;

 private:
  SpecialAttacks CreateContainerAndAttachComponent(const UnitRef& unit);
  SpecialAttacks SlotListSearch(const UnitRef& unit, const Shared<SkillSlot>& slot);
};

// The raid's group, whose boss shows in a panel of its own.
class RaidSkillEnemyGroupController : public SkillEnemyGroupController {
 protected:
  void SwitchStatusPanelVisibility(const UnitList& units) override { SwitchStatusPanelVisibilityByPosition(units); }
};

}  // namespace Lumo
