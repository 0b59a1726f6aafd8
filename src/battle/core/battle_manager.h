// Runs one battle scene. It owns what every mode shares: the scene's state, loading, the action cycle, the lasting
// effects of the party, and the battle speed. A mode derives from it and supplies the data, the set-up of the units,
// the choice of skills and the way to its result screen.
//
// Each of those jobs is a class of its own, from the bottom: what every part reads (battle_ground.h), the lasting
// effects (battle_effects.h), the loading (battle_loading.h), the end (battle_ending.h) and the action cycle
// (battle_cycle.h). This class's own part is the scene's life, the player's options and the speed
// (battle_manager.cpp), and the world's layout (battle_manager_layout.cpp).
#pragma once

#include "battle/core/battle_cycle.h"

namespace Lumo {

class BattleManager : public BattleCycle {
 public:
  // The player's options. The setters store them.
  virtual void AutoSwitch();
  void SetIsSkipShowedCutinSkill(bool skip);
  void SetIsSkipAllCutinSkill(bool skip);
  virtual void SpeedChange();
  virtual void SetSpeed();
  void SlowActionReflect() { speedChangeReflect(); }
  virtual void OnClickBackButton() {}

 protected:
  // The world: the camera, the background, the two sides (see BattleSide), the effects and the components of the rules.
  ui::Node FieldLayout(ui::Node allySide, ui::Node enemySide, ui::Node targetSelectSystem = nullptr);

  void OnCreate() override;
  // Also draws the side that counts as having used the last skill.
  void OnFirstFrame() override;
  void OnDestroy() override;

  // Builds the battle and starts its first wave. It runs once the player is logged in.
  virtual Routine Init() = 0;
  virtual void speedChangeReflect();

 private:
  Routine init();
};

}  // namespace Lumo
