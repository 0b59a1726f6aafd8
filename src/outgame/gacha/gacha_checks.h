// The checks before a draw on the gacha screen, each of which opens its popup when it fails: the slots, what it costs,
// whether it is on sale and the desired card, and the confirmation. Built on the buttons (gacha_buttons.h); the screen
// (gacha_controller.h) is built on it.
#pragma once

#include "outgame/gacha/gacha_buttons.h"

namespace Lumo {

class GachaPopupConfrim;
class GachaPopupNotEnoughStuff;
class OverMaxCardPopupView;

class GachaChecks : public GachaButtons {
 public:
  // For the tutorial: it runs when a draw is confirmed.
  void SetOnExecuteGacha(Callback<> action) { onExecuteGacha = std::move(action); }

  void OnClickGachaButton(int gachaMstId);
  void OnClickGachaOk();
  void OnClickNotEnoughOk(CostType costType);

 protected:
  Ref<GachaPopupConfrim> gachaPopupConfirmView;
  Ref<GachaPopupNotEnoughStuff> gachaPopupNotEnoughStuffView;
  Ref<OverMaxCardPopupView> objPopupGachaNotEnoughSlot;

 private:
  bool checkPrerequirements(const Action& action);
  bool CanDraw(const Action& action);
  void showConfirmPopup(const Action& action);
  void showNotEnoughInventoryPopup(const Action& action);
  void showNotOnSalePopup();
  void showNotEnoughSlotPopup();
  void showNotSetDesiredCardPopup(int gachaMstId);

  Callback<> onExecuteGacha;
};

}  // namespace Lumo
