/*
 * Each setter stores its own factor and renews speedRatio as the product: 2 slowed by 0.5 gives 1.
 */
#include "battle/data/game_speed_container.h"

namespace Lumo {

void GameSpeedContainer::GameSpeedSet(float setSpeed) {
  speedRatioGame = setSpeed;
  speedRatio = speedRatioSlowAction * setSpeed;
}

void GameSpeedContainer::ActionSpeedSet(float setSpeed) {
  speedRatioSlowAction = setSpeed;
  speedRatio = speedRatioGame * setSpeed;
  // Comes last, so that listeners read the new speedRatio.
  OnSlowActionChanged.Dispatch();
}

}  // namespace Lumo
