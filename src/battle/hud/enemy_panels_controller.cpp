#include "battle/hud/enemy_panels_controller.h"

#include "base/seq.h"
#include "battle/core/battle_units.h"
#include "battle/hud/status_panel_controller.h"
#include "battle/skill/skill_enemy_group_controller.h"
#include "battle/unit/general_unit_controller.h"
#include "battle/unit/unit_manager.h"

namespace Lumo {

void EnemyPanelsController::Hear(const Ref<SkillEnemyGroupController>& shown) {
  group = shown;
  group->OnSlotsFilled.Add(Method(this, &EnemyPanelsController::ShowPlates));
  BattleUnits::OnPlaceTaken.AddListener(Method(this, &EnemyPanelsController::GivePanel));
}

void EnemyPanelsController::ShowPlates(const UnitList& units) {
  for (int i = 0; i < seq::Size(panels); ++i) {
    const bool isFilled = i < seq::Size(units);
    panels[i]->SetActive(showsByPosition ? isFilled && units[i]->unitData->position == i + 1 : isFilled);
  }
}

void EnemyPanelsController::GivePanel(UnitManager& side, const UnitRef& unit, int place) {
  if (&side == group->enemySide.Get() && place < seq::Size(panels)) side.SetStatusPanel(unit, panels[place]);
}

}  // namespace Lumo
