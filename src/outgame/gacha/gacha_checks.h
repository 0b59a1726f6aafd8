// The checks before a draw on the gacha screen, each of which opens its popup when it fails: the slots, what it costs,
// whether it is on sale and the desired card, and the confirmation. A part of the gacha screen (gacha_controller.h),
// which runs its callbacks and hands it the list, the draw that a confirmation starts, the buttons whose choice of a
// desired card it offers, and its popups.
#pragma once

#include "outgame/gacha/gacha_list.h"

namespace Lumo {

class BaseController;
class GachaButtons;
class GachaDraw;
class GachaPopupConfrim;
class GachaPopupNotEnoughStuff;
class OverMaxCardPopupView;

class GachaChecks {
 public:
  using Action = GachaList::Action;
  struct Views {
    const Ref<GachaPopupConfrim>& gachaPopupConfirmView;
    const Ref<GachaPopupNotEnoughStuff>& gachaPopupNotEnoughStuffView;
    const Ref<OverMaxCardPopupView>& objPopupGachaNotEnoughSlot;
  };

  GachaChecks(BaseController& screen, GachaList& list, GachaDraw& gachaDraw, GachaButtons& buttons, Views views)
      : screen(screen), list(list), gachaDraw(gachaDraw), buttons(buttons), views(views) {}

  // For the tutorial: it runs when a draw is confirmed.
  void SetOnExecuteGacha(Callback<> action) { onExecuteGacha = std::move(action); }

  void OnClickGachaButton(int gachaMstId);
  void OnClickGachaOk();
  void OnClickNotEnoughOk(CostType costType);

 private:
  bool checkPrerequirements(const Action& action);
  bool CanDraw(const Action& action);
  void showConfirmPopup(const Action& action);
  void showNotEnoughInventoryPopup(const Action& action);
  void showNotOnSalePopup();
  void showNotEnoughSlotPopup();
  void showNotSetDesiredCardPopup(int gachaMstId);

  BaseController& screen;
  GachaList& list;
  GachaDraw& gachaDraw;
  GachaButtons& buttons;
  Views views;

  Callback<> onExecuteGacha;
};

}  // namespace Lumo
