/*
 * Keeps speedRatio the product of two independent factors, so at game speed 2 a slow action of 0.5
 * gives 1.
 */
#include "battle/core/game_speed_container.h"

#include "battle/core/battle_manager.h"

namespace Lumo {

void GameSpeedContainer::GameSpeedSet(float setSpeed) {
  speedRatioGame = setSpeed;
  speedRatio = speedRatioSlowAction * setSpeed;
}

void GameSpeedContainer::ActionSpeedSet(float setSpeed) {
  speedRatioSlowAction = setSpeed;
  speedRatio = speedRatioGame * setSpeed;
  battleManager->SlowActionReflect();
}

}  // namespace Lumo
