// Turns the back key into one action: close the top popup, ask the screen or the battle, or go back a screen.
#pragma once

#include "core/singleton.h"

namespace Lumo {

// For components on the object of a screen's controller.
struct IBackButtonInterface {
  virtual ~IBackButtonInterface() = default;
  // True when the screen has handled the key.
  virtual bool ExecBeforeChangeView() = 0;
};

// For the managers of battle scenes.
struct IBattleBackButtonInterface {
  virtual ~IBattleBackButtonInterface() = default;
  virtual void OnClickBackButton() = 0;
};

class BackButtonManager : public SingletonSceneAgent<BackButtonManager> {
 public:
  void SetEnable() { isActive = true; }
  void SetDisable() { isActive = false; }
  void TriggerBackBtnClick();
  // Lets the screen's IBackButtonInterface handle the key; true when one did.
  static bool AskScreen();

 private:
  void OnFrame() override;
  bool Debounce();

  bool isUseNativeBackBtn = false;
  bool isActive = true;
};

}  // namespace Lumo
