// The switch by which the player ends an automatic repetition. Its choice counts when the battle is over.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class BattleAutoLapController : public Component {
 public:
  ui::Node Layout();
  // Hides it in a battle that was started by hand.
  void Init();
  void ReflectAutoLapButton() const;
  static void TurnOffAutoLap();

 private:
  void OnClickAutoButton();
  void ChangeActiveAutoLapButton();

  Ref<SceneObject> buttonAutoLapOn;
  Ref<SceneObject> buttonAutoLapOff;
  bool isAutoLap = false;
};

}  // namespace Lumo
