// Shares a picture of the whole screen through the device's share sheet. The picture is "screenshot.png" in the cache
// folder, replaced by each capture.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Lumo::Menu::Sns {

class ScreenShotController : public Component {
 public:
  void OnClickShare();
  static void PlayConfirmSE();
  static std::string getFileName() { return "screenshot.png"; }
  // True hides the touch effect for the capture, false shows it again.
  void cleanView(bool active);

 private:
  Routine Capture();

  Ref<SceneObject> touchEffect;
};

}  // namespace Lumo::Menu::Sns
