// The music switch and the battle music.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class MusicSwitchManager : public Component {
 public:
  void Init() { Unbuilt(); }
  // Turns the panel off and cancels its reservation.
  void CloseSwitchPanel() { Unbuilt(); }
};

}  // namespace Lumo
