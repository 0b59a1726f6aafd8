// The battle speed: the ratio by which the battle's motions, effects and most of its waits are shortened.
#pragma once

#include "core/signal.h"
#include "core/singleton.h"

namespace Lumo {

class GameSpeedContainer : public SingletonSceneAgent<GameSpeedContainer> {
 public:
  // The speed that the player chose.
  void GameSpeedSet(float setSpeed);
  // A passing slow motion on top of it.
  void ActionSpeedSet(float setSpeed);
  float FinalDuration(float time) const { return time / speedRatio; }
  float FinalPassage(float time) const { return speedRatio * time; }

  // Heard by the battle, which passes a slow motion's new speed on to the units.
  Signal<> OnSlowActionChanged;
  float speedRatio = 1;
  float speedRatioGame = 1;
  float speedRatioSlowAction = 1;
};

// How long something that takes `seconds` at normal speed takes now.
inline float BattleSeconds(float seconds) { return GameSpeedContainer::Instance()->FinalDuration(seconds); }

}  // namespace Lumo
