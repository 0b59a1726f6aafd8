// The panel that pauses the battle and offers the retreat.
#pragma once

#include "engine/scene/component.h"

namespace Lumo {

class PausePanelController : public Component {
 public:
  bool isPause = false;
  bool isRetire = false;
};

}  // namespace Lumo
