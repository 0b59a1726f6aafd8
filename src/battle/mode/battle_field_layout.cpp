/*
 * Assembles the parts that a battle's field needs and ties them to the given BattleManager, either
 * by filling its fields or by handing components a pointer or a listener to it. The manager is
 * held by reference in these set-up functions, so it has to outlive the building of the field.
 */
#include "battle/mode/battle_field_layout.h"

#include "battle/core/attack_unit_turn_manager.h"
#include "battle/core/battle_manager.h"
#include "battle/core/scene_utilities.h"
#include "battle/data/game_speed_container.h"
#include "battle/effect/battle_damage_calculator.h"
#include "battle/effect/target_select_system.h"
#include "battle/presentation/battle_camera_controller.h"
#include "battle/presentation/battle_effect_manager.h"
#include "battle/presentation/effect_pieces.h"
#include "battle/unit/unit_manager.h"
#include "engine/render/camera.h"

namespace Lumo {

ui::Node BattleField(BattleManager& battle, ui::Node allySide, ui::Node enemySide, ui::Node targetSelectSystem) {
  using namespace ui;
  // A mode may pass its own target selection; without one, the standard system is used.
  if (!targetSelectSystem) targetSelectSystem = View<TargetSelectSystem>();
  // Gives a component its way back to the battle. It is generic, so it fits any component with a
  // battleManager field.
  const auto link = [&battle](auto& component) { component.battleManager = &battle; };
  // The camera has to stay ahead of the effect manager, whose set-up copies battle.BattleCamera
  // and needs that field to be filled by then.
  return Stack({
                   View<GameSpeedContainer>().Set<GameSpeedContainer>([&battle](GameSpeedContainer& speed) {
                     speed.OnSlowActionChanged.AddListener(Method(&battle, &BattleManager::SlowActionReflect));
                   }),
                   View<AttackUnitTurnManager>().Set<AttackUnitTurnManager>(link),
                   std::move(targetSelectSystem),
                   View<BattleDamageCalculator>().As(battle.damageCalculator),
                   View<BattleDisplayFilterManager>(),
                   View<SingletonLoader>(),
                   View<BattleCameraController>().As(battle.BattleCamera),
                   Stack().Named("Background").As(battle.Background).Position({}).Order(BattleOrder::Background),
                   allySide.As(battle.AllyUnitManager),
                   enemySide.As(battle.EnemyUnitManager),
                   View<BattleEffectManager>().Set<BattleEffectManager>(
                       [&battle](BattleEffectManager& effects) { effects.BattleCamera = battle.BattleCamera; }),
               })
      .Named("Field")
      .Position({});
}

}  // namespace Lumo
