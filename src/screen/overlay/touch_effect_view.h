// Sparks that follow the player's finger.
#pragma once

#include "engine/ui/node.h"

namespace Lumo {

class Particles;

class TouchEffectView : public Component {
 public:
  ui::Node Layout();

 private:
  void OnFrame() override;

  Ref<Particles> transListEff;
  bool isPlaying = false;
};

}  // namespace Lumo
