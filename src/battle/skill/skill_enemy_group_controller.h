// The enemies' skill slots, made anew for each wave, and their status panels.
#pragma once

#include "battle/skill/skill_group_controller.h"
#include "engine/ui/node.h"

namespace Lumo {

class SkillEnemyGroupController : public SkillGroupController {
 public:
  using SpecialAttacks = std::vector<Ref<SpecialAttack>>;

  ui::Node Layout();
  void Init() override { SetSlots(); }
  void SetSlots();

  Event<const SpecialAttacks&> OnSetSlots;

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
