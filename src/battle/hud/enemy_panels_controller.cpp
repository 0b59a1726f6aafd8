/*
 * Connects one skill group's events to the enemies' plates. Hear must run first: it stores the
 * group that GivePanel compares sides with.
 */
#include "battle/hud/enemy_panels_controller.h"

#include <algorithm>

#include "base/seq.h"
#include "battle/core/battle_units.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {

void EnemyPanelsController::Hear(const Ref<SkillEnemyGroupController>& shown) {
  group = shown;
  group->OnStatusPanelsShown.Add(Method(this, &EnemyPanelsController::ShowPlates));
  BattleUnits::OnPlaceTaken.AddListener(Method(this, &EnemyPanelsController::GivePanel));
}

void EnemyPanelsController::ShowPlates(const std::vector<bool>& shown) {
  // The shorter list sets the limit: with 3 plates and 5 flags, places 0 to 2 are set.
  for (size_t i = 0; i < std::min(panels.size(), shown.size()); ++i) panels[i]->SetActive(shown[i]);
}

void EnemyPanelsController::GivePanel(UnitManager& side, const UnitRef& unit, int place) {
  // OnPlaceTaken is shared by the sides, so the address check leaves out units of another side.
  if (&side == group->enemySide.Get() && place < seq::Size(panels)) side.SetStatusPanel(unit, panels[place]);
}

}  // namespace Lumo
