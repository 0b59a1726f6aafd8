// The gacha screen: lists the gachas on offer, checks and confirms a draw, and leads it through the presentation to
// the result. Every draw that reaches the server ends in a reload or on another screen.
//
// The screen's own part is entering it and the back key. It is built on the screen's other jobs, each a class of its
// own, from the bottom: the list (gacha_list.h), the draw (gacha_draw.h), the buttons of a block (gacha_buttons.h)
// and the checks before a draw (gacha_checks.h). Its layout is in gacha_layouts.cpp.
#pragma once

#include <string>

#include "outgame/gacha/gacha_checks.h"
#include "screen/scene/back_button_manager.h"

namespace Lumo {

class GachaController : public GachaChecks, public IBackButtonInterface {
 public:
  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  bool ExecBeforeChangeView() override;

  // For the tutorial. The hook runs when the result of a draw is closed.
  bool ExistFocusTarget(const std::string& gachaType) const { return IndexOfGacha(gachaType) >= 0; }
  void SetOnCloseResult(Callback<> action) { onCloseResult = std::move(action); }
  void OnClickResultOk() { onCloseResult(); }

 private:
  Routine PlayTutorialOnceShown();

  Ref<SceneObject> trans11renList;
  Callback<> onCloseResult;
};

}  // namespace Lumo
