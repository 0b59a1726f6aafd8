// The opening tutorial's draw. It goes anywhere under the GachaController.
#pragma once

#include "outgame/tutorial/tutorial_controller.h"

namespace Lumo {

class GachaController;

class TutorialGacha : public TutorialController {
 public:
  bool IsTutorial() override;
  // Blocks the screen until PlayTutorial, which is to come when the line-up is shown.
  void Initialize() override;
  void PlayTutorial() override;
  void SaveTutorial(Callback<> callback) override;

 private:
  Ref<GachaController> Controller() const;
  void SetFocusTargetToGacha();
  void SetGachaExecuteEvent();
  void SetCloseResultEvent();
};

}  // namespace Lumo
