// The first screen: waits for the system, plays the company's name, shows two logos and goes on to the title.
// One tap shortens the second logo.
#pragma once

#include "screen/scene/base_controller.h"

namespace Lumo {

class UiGroup;

class SplashScreenController : public BaseController {
 public:
  enum class eState { None = -1, Logo, CESA_FadeIN, CESA, CESA_FadeOut };

  SplashScreenController() { isContainHeader = false; }
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;

  eState currentState = eState::None;

 private:
  static void ClassifyDisplay();
  static void CleanUpOnFirstStart();
  static Routine PlayCompanyName();
  Routine DelaySceneChange();
  void StartFade(const Ref<UiGroup>& logo, float from, float to, float delay = 0);
  void OnSkip();

  Ref<UiGroup> goLogo;
  Ref<UiGroup> goCesa;
  float fDurationAlpha = 0.5f;
  float fDelayAnim = 1.5f;
  bool isSkip = false;
  bool completeAlpha = false;
};

}  // namespace Lumo
