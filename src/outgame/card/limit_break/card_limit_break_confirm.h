// The limit-break confirmation, which sends the request, and the screen of the scene "CardLimitBreakInfo", which holds
// the same panel, presentation and result as the growth hub without its tabs.
#pragma once

#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/transition/card_transition_data.h"

namespace Lumo {

class CardLimitBreakDetailController;
class CardLimitBreakInfoMainController;
class UiButton;

class CardLimitBreakConfirmPopupController : public Component {
 public:
  ui::Node Layout();
  void Initialize();
  void doLimitBreak();
  Routine doLimitBreakProcess(Callback<> callback);
  void destroyChild();
  void destoroyGridChild();

 private:
  void OnLimitBreakDone();

  Ref<SceneObject> transGrid;
  Ref<UiButton> limitBreakBtn;
  Ref<UiText> messageText;
  bool isRequesting = false;
};

// The limit break's pieces in the screen that holds them, the growth hub or the limit-break scene: the panel with its
// result and movie above it, the confirmation among the page's popups, and the scene's agent that finds them.
struct CardLimitBreakParts {
  Ref<CardLimitBreakDetailController> panel;
  Ref<SceneObject> confirm, result, home, movie;

  ui::Node Content();
  ui::Node Popup();
};

class CardLimitBreakInfoBaseController : public BaseController, public IBackButtonInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  bool ExecBeforeChangeView() override;
  void ChangeScene(const std::string& strName, const Shared<CardTransitionData>& parameter);

 private:
  CardLimitBreakParts parts;
};

// A screen whose set-up only takes the spinner away.
class CardLimitBrakController : public BaseController {
 public:
  void Initialize(const Shared<BaseInitialData>& data) override;
};

}  // namespace Lumo
