/*
 * Builds the node tree of a battle's field, which a mode places in its own layout after supplying
 * the two sides and, if it wants its own, the target selection. Building it also wires the battle:
 * the bound nodes fill the manager's and the ground's references, and the linked components get a
 * pointer back to this manager.
 */
#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_damage_calculator.h"
#include "battle/core/battle_manager.h"
#include "battle/core/game_speed_container.h"
#include "battle/core/scene_utilities.h"
#include "battle/core/target_select_system.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/unit/unit_manager.h"
#include "engine/render/camera.h"

namespace Lumo {

ui::Node BattleManager::FieldLayout(ui::Node allySide, ui::Node enemySide, ui::Node targetSelectSystem) {
  using namespace ui;
  // A mode that passes an empty node gets the plain target selection; either way the node is
  // linked to this manager below.
  if (!targetSelectSystem) targetSelectSystem = View<TargetSelectSystem>();
  // One generic lambda serves three unrelated component types, since each has a `battleManager`
  // member to fill.
  const auto link = [this](auto& component) { component.battleManager = this; };
  return Stack({
                   View<GameSpeedContainer>().Set<GameSpeedContainer>(link),
                   View<AttackUnitTurnManager>().Set<AttackUnitTurnManager>(link),
                   targetSelectSystem.Set<TargetSelectSystem>(link),
                   View<BattleDamageCalculator>().As(damageCalculator),
                   View<BattleDisplayFilterManager>(),
                   View<SingletonLoader>(),
                   View<BattleCameraController>().As(BattleCamera),
                   Stack().Named("Background").As(Background).Position({}).Order(BattleOrder::Background),
                   allySide.As(AllyUnitManager),
                   enemySide.As(EnemyUnitManager),
                   View<BattleEffectManager>().Set<BattleEffectManager>(
                       [this](BattleEffectManager& effects) { effects.BattleCamera = BattleCamera; }),
               })
      .Named("Field")
      .Position({});
}

}  // namespace Lumo
