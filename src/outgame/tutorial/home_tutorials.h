// The two tutorials of the home screen: the end of the opening tutorial, and the way to the first battle.
#pragma once

#include "outgame/tutorial/tutorial_controller.h"

namespace Lumo {

class HomeController;
class HomePopupTutorialNameInput;

class TutorialHomeFirst : public TutorialController {
 public:
  Ref<HomeController> controller;
  Ref<HomePopupTutorialNameInput> nameInputPopup;

  bool IsTutorial() override;
  void Initialize() override;
  void SaveTutorial(Callback<> callback) override;

 private:
  void OpenNameInput();
  void OnClickTutorialNameInput(const std::string& name);
  void EndStartTutorial();

  bool isTutorialNameOkButton = false;  // A name is on its way to the server.
};

class TutorialHomeToBattle : public TutorialController {
 public:
  Ref<SceneObject> battleButton;

  bool IsTutorial() override;
  void Initialize() override;
  void SaveTutorial(Callback<> callback) override { callback(); }

 private:
  void SetCurrentFocusToBattleButton() { FocusUntilTapped(battleButton); }
};

}  // namespace Lumo
