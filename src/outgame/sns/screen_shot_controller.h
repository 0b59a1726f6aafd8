// Shares a picture of the screen through the device's share sheet.
#pragma once

#include "base/error.h"
#include "engine/scene/component.h"

namespace Lumo {

class ScreenShotController : public Component {
 public:
  void OnClickShare() { Unbuilt(); }
};

}  // namespace Lumo
