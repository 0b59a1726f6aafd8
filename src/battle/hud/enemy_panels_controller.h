// The enemies' status plates, by place: it hands each to the unit that takes its place, and shows those of the
// places that the enemies' skill group (skill/skill_enemy_group_controller.h), on the same object, shows.
#pragma once

#include "battle/data/unit_list.h"
#include "engine/scene/component.h"
#include "engine/ui/node.h"

namespace Lumo {

class SkillEnemyGroupController;
class StatusPanelController;
class UnitManager;

class EnemyPanelsController : public Component {
 public:
  ui::Node Layout();
  void Hear(const Ref<SkillEnemyGroupController>& shown);

  std::vector<Ref<StatusPanelController>> panels;  // those of the current wave, by place

 private:
  void ShowPlates(const std::vector<bool>& shown);
  void GivePanel(UnitManager& side, const UnitRef& unit, int place);

  Ref<SkillEnemyGroupController> group;
};

}  // namespace Lumo
