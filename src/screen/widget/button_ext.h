// The press feedback of buttons and toggles.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class ButtonExt : public Component {
 public:
  void SetActiveMaterial(bool /*isActive*/) { Unbuilt(); }
};

}  // namespace Lumo
