// Shares a picture of the screen through the device's share sheet.
#pragma once

#include "base/error.h"
#include "engine/scene/component.h"
#include "screen/overlay/alert_message_manager.h"

namespace Lumo {

class ScreenShotController : public Component {
 public:
  // Until sharing is built the button says so, like every other button whose screen comes later.
  void OnClickShare() {
    Unbuilt();
    AlertMessageManager::Instance()->ShowInDevelopment();
  }
};

}  // namespace Lumo
