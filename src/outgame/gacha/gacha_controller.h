// The gacha screen: lists the gachas on offer, checks and confirms a draw, and leads it through the presentation to
// the result. Every draw that reaches the server ends in a reload or on another screen.
//
// The screen itself is entered and takes the back key. It holds four parts, each handed the views it uses and the
// parts it calls: the list (gacha_list.h), the draw (gacha_draw.h), the buttons of a block (gacha_buttons.h) and the
// checks before a draw (gacha_checks.h). Its layout is in gacha_layouts.cpp.
#pragma once

#include <string>

#include "outgame/gacha/gacha_buttons.h"
#include "outgame/gacha/gacha_checks.h"
#include "outgame/gacha/gacha_draw.h"
#include "outgame/gacha/gacha_list.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/base_controller.h"

namespace Lumo {

class GachaPopupConfrim;
class GachaPopupNotEnoughStuff;
class GachaResultView;
class GachaView;
class OverMaxCardPopupView;
class ReviewPopupPrefab;
class TutorialController;
class UiGroup;

class GachaController : public BaseController, public IBackButtonInterface {
 public:
  using Action = GachaList::Action;

  ui::Node Layout();
  void Initialize(const Shared<BaseInitialData>& data) override;
  bool ExecBeforeChangeView() override;

  Ref<GachaView> gachaView;

  // The list.
  void Reload(const Shared<BaseInitialData>& data) { list.Reload(data); }

  // The draw, without any check.
  void PerformGacha(const Action& action) { draw.PerformGacha(action); }

  // The buttons of a block.
  void OnClickCardInfo(int gachaMstId) { buttons.OnClickCardInfo(gachaMstId); }
  void OnClickGachaInfo(int gachaMstId) { buttons.OnClickGachaInfo(gachaMstId); }
  void OnClickOffer(int oneDrawId, int tenDrawId) { buttons.OnClickOffer(oneDrawId, tenDrawId); }
  void OnClickSetDesiredCard(int gachaMstId) { buttons.OnClickSetDesiredCard(gachaMstId); }
  void OnClickLaw() { buttons.OnClickLaw(); }
  void OnClickResearch() { buttons.OnClickResearch(); }
  void OnClickPurchaseHistory() { buttons.OnClickPurchaseHistory(); }
  void OnClick11renList() { buttons.OnClick11renList(); }
  void OnPressResultCardIcon(const Ref<CardIconBaseView>& icon) { buttons.OnPressResultCardIcon(icon); }

  // The checks before a draw. For the tutorial, the hook runs when a draw is confirmed.
  void SetOnExecuteGacha(Callback<> action) { checks.SetOnExecuteGacha(std::move(action)); }
  void OnClickGachaButton(int gachaMstId) { checks.OnClickGachaButton(gachaMstId); }
  void OnClickGachaOk() { checks.OnClickGachaOk(); }
  void OnClickNotEnoughOk(CostType costType) { checks.OnClickNotEnoughOk(costType); }

  // For the tutorial. The hook runs when the result of a draw is closed.
  bool ExistFocusTarget(const std::string& gachaType) const { return list.IndexOfGacha(gachaType) >= 0; }
  void SetOnCloseResult(Callback<> action) { onCloseResult = std::move(action); }
  void OnClickResultOk() { onCloseResult(); }

 private:
  Routine PlayTutorialOnceShown();

  Ref<GachaMovieView> gachaMovieView;
  Ref<GachaResultView> gachaResultView;
  Ref<SceneObject> objBlockScreen;
  Ref<TutorialController> tutorial;
  Ref<UiGroup> backdrop;
  Ref<ReviewPopupPrefab> reviewPopup;
  Ref<SceneObject> objPopup11renList;
  Ref<GachaPopupConfrim> gachaPopupConfirmView;
  Ref<GachaPopupNotEnoughStuff> gachaPopupNotEnoughStuffView;
  Ref<OverMaxCardPopupView> objPopupGachaNotEnoughSlot;
  Ref<SceneObject> trans11renList;
  Callback<> onCloseResult;

  GachaList list{*this, {gachaView, gachaMovieView, objBlockScreen, backdrop}};
  GachaDraw draw{*this, list, {gachaMovieView, gachaResultView, objBlockScreen, tutorial, reviewPopup}};
  GachaButtons buttons{list, {gachaView, gachaMovieView, objPopup11renList}};
  GachaChecks checks{
      *this, list, draw, buttons, {gachaPopupConfirmView, gachaPopupNotEnoughStuffView, objPopupGachaNotEnoughSlot}};
};

}  // namespace Lumo
