/*
 * Builds the node trees of the stock screen: the limit popup, the side panel, the list with its
 * tabs, and the page that holds them. The As calls tie nodes to the members that the controllers
 * later fill and read, and taps are routed through those members.
 */
#include "outgame/card/stock/card_stock_list_screen.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node CardStockLimitConfirmPopupController::Layout() {
  return PopupBody(640, 0,
                   Column({Paragraph("控えの所持数が上限に達しています。").Align(Anchor::Center),
                           Stat("控え所持数", Number().As(textCardCount)).Width(360).Align(Anchor::Center)})
                       .Gap(16),
                   {CloseButton("OK")});
}

Node CardStockListView::Layout() {
  using List = CardStockListBaseListController;
  // Wraps a controller method as a tap handler. The controller is looked up at the tap, not here,
  // because the list's layout assigns it to the view separately.
  const auto tap = [this](void (List::*action)()) { return Guard([this, action] { (*controller.*action)(); }); };
  return Panel(Column({Stat("所持数", Number().As(textCardCountOn)), Stat("控え数", Number().As(textStockCardCountOn)),
                       Spacer(),
                       Button("リセット", Hue::Dark).Named("Reset").As(buttonReset).OnTap(tap(&List::OnClickReset)),
                       Button(Label().Align(Anchor::Center).As(textButtonOk), Hue::Gold)
                           .Named("Move")
                           .As(buttonOk)
                           .OnTap(tap(&List::OnClickSaveToStockData))})
                   .Gap(10))
      .Width(300);
}

Node CardStockListBaseListController::Layout() {
  const auto tab = [this](const char* name, Ref<UiToggle>& toggle, void (CardMultiFilterController::*change)()) {
    // Switching tabs turns one toggle off and the other on; reacting only to the latter gives one
    // change per switch.
    return Tab(name).As(toggle).OnToggle(Guard([this, change](bool isOn) {
      if (isOn) (*cardMultiFilterController.*change)();
    }));
  };
  // The owned list starts switched on, so isStockView is false at first.
  const Node tabs = Tabs({tab("所持一覧", toggleToCardList, &CardMultiFilterController::OnClickToCardList).On(),
                          tab("控え一覧", toggleToStockList, &CardMultiFilterController::OnClickToStockList)});

  return Row({CardGrid(View<CardStockListPrefab>(), 7, {kIconSize + 2, kIconSize + 6}).Grow(),
              Column({tabs,
                      View<CardStockListView>().As(view).Grow().Set<CardStockListView>(
                          [this](CardStockListView& shown) { shown.controller = this; }),
                      Button(Glyph::Shop, "控え枠を増やす", Hue::Violet).Named("Shop").OnTap(Guard([this] {
                        // Read at the tap, since the page controller assigns this callback only in
                        // its Initialize.
                        onClickShop();
                      }))})
                  .Gap(10)
                  .Width(300)})
      .Gap(14);
}

Node CardStockListBaseController::Layout() {
  headeName = "所持一覧";
  UseBackground("bg_room");
  // The popups belong to the page; Initialize hands them to the list controller, which opens them.
  return Page(FromRight(View<CardStockListBaseListController>().As(controller)),
              {View<CardStockLimitConfirmPopupController>().Named("StockLimit").As(stockLimitPopup),
               View<OverMaxCardPopupView>().Named("CardMax").As(cardMaxPopup)});
}

}  // namespace Lumo
