/*
 * Builds the node trees of the sale page, its side panel and its popups, and stores their parts in
 * the classes' fields through As. CardSellBaseController::Layout is the root: it creates the list,
 * the three popups and the controller, and joins them in its last step. Taps in the side panel go
 * to the list controller, while OK in a popup calls the onConfirm that Bind has filled.
 */
#include "base/format.h"
#include "core/constants/common_const.h"
#include "engine/animation/tweener.h"
#include "outgame/card/sell/card_sell_confirm_popup.h"
#include "outgame/card/sell/card_sell_screen.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/view_entity.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kConfirmIconScale = 0.7f;
// Side of a shrunk icon; an icon of 100 units would take 70. Grid cells, list cells and popup
// heights all derive from it, so a new scale keeps them in step.
constexpr float kConfirmIcon = kIconSize * kConfirmIconScale;

// Uses the same item id as the medal limit check in OnClickSell, so picture and warning speak of
// one item.
Node Medal() { return RemoteImage(CommonConst::GetThumbnailImagePath(CommonConst::NORMAL_MEDAL_ITEM_ID)); }

// The price, the medals and what else a sale brings, as rows of the side panel and of the confirmation.
Node Proceed(Node picture, std::string name, Node value) {
  return Stat(Row({picture.Size(30, 30), Caption(std::move(name))}).Gap(6), value.Grow());
}

// Cells are as large as the scaled icons, with 6 units between them; the popup heights below have
// to leave room for these gaps.
Node ConfirmGrid(int columns) { return Grid(columns, {kConfirmIcon, kConfirmIcon}).Gap(6).Align(Anchor::TopLeft); }

}  // namespace

Node CardSellEventItemView::Layout() {
  // The slot is scaled by 30 over the icon size so that a full icon fits the 30 by 30 box, in line
  // with the pictures of the other rows.
  return Stat(
      Row({Stack({IconSlot().Scale(30 / kIconSize).As(objIconHolder)}).Size(30, 30), Caption("イベントメダル")}).Gap(6),
      Number().As(eventMedalText).Grow());
}

Node CardSellBaseListView::Layout() {
  using Self = CardSellBaseListView;
  // Price and bonus lie on the same spot and share one duration. The price stays opaque for the
  // first 80 percent and then fades out; the bonus fades in over the first 20 percent, holds, and
  // fades out over the same last stretch. Each reports its end to its own handler.
  const Node prices = Stack({Number()
                                 .Named("Price")
                                 .As(totalPrice)
                                 .Do(Fading(0, 1, ViewEntity::fDurationCardIconText,
                                            {.curve = {{0, 1}, {0.8f, 1}, {1, 0}},
                                             .manual = true,
                                             .onFinished = Method(this, &Self::EndFadeAnimNormal)}))
                                 .As(tweenAlphaNoraml),
                             Number()
                                 .TextColor(Palette::Green)
                                 .Named("Bonus")
                                 .As(textPriceMusicSkill)
                                 .Do(Fading(0, 1, ViewEntity::fDurationCardIconText,
                                            {.curve = {{0, 0}, {0.2f, 1}, {0.8f, 1}, {1, 0}},
                                             .manual = true,
                                             .onFinished = Method(this, &Self::EndFadeAnimMusic)}))
                                 .As(tweenAlphaMusic)});
  // The limit printed after the selected count is the constant that also sets the number of cells
  // in the ordinary confirmation. The event row starts hidden, and the buttons need controller to
  // be set before a tap.
  return Panel(Column({Stat("所持数", Number().As(haveCardCount)),
                       Stat("選択数", Row({Number().Named("SelectedCount").As(selectedCountTxt),
                                           Number(Format("/{0}", CommonConst::CARD_SELL_SELECT_MAX_COUNT_PER_ONCE))})
                                          .Align(Anchor::Right)),
                       Divider(), Proceed(Picture(Art::Coin(), 30, 30), "獲得魔力", prices),
                       Proceed(Medal(), "冒険者メダル", Number().As(normalMedal)),
                       View<CardSellEventItemView>().As(cardSellEventItemView).Hidden(), Spacer(),
                       Row({Button("リセット", Hue::Dark).Named("Reset").Grow().As(buttonReset).OnTap(Guard([this] {
                              controller->OnClickResetButton();
                            })),
                            Button("売却", Hue::Red).Named("Sell").Grow().As(buttonSell).OnTap(Guard([this] {
                              controller->OnClickSellButton();
                            }))})
                           .Gap(10),
                       Button("魔力塊一括売却", Hue::Gold).Named("GoldCardSell").As(buttonGoldCard).OnTap(Guard([this] {
                         controller->OnClickGoldCardSellButton();
                       }))})
                   .Gap(10))
      .Width(360);
}

Node CardSellBaseListController::Layout() {
  // The panel receives this controller here, because its button handlers call through that
  // pointer.
  return Row({CardGrid(View<CardSellListPrefab>(), 7, {kIconSize + 2, kIconSize + 6}).Grow(),
              View<CardSellBaseListView>().As(view).Set<CardSellBaseListView>(
                  [this](CardSellBaseListView& shown) { shown.controller = this; })})
      .Gap(14);
}

Node CardSellBaseController::Layout() {
  headeName = "売却";
  UseBackground("bg_room");
  return Page(Stack({FromRight(View<CardSellBaseListController>().As(baseController)),
                     View<TutorialCardSell>().As(tutorial)}),
              {View<CardSellConfirmPopupView>().Named("SellConfirm").As(confirmView),
               View<GoldCardSellConfirmPopupView>().Named("GoldCardSellConfirm").As(goldCardView),
               View<CardSellLimitConfirmPopupView>().Named("LimitConfirm").As(limitView)})
      .With<CardSellMainController>([this](CardSellMainController& main) { main.sellBaseList = baseController; })
      .With<CardSellConfirmPopupController>()
      .As(confirmController)
      .Then(Guard([this] {
        // Runs as the last step, when the As calls above have filled the fields it passes on.
        // Until then the popups' onConfirm callbacks are empty.
        confirmController->Bind(baseController, confirmView, goldCardView, limitView);
        // The link goes both ways: the list opens confirmations through this controller, which in
        // turn resets and reloads the list after a sale.
        baseController->confirmController = confirmController;
      }));
}

// The popups.

Node CardSellConfirmPopupListPrefab::Layout() {
  return Stack({IconSlot().Scale(kConfirmIconScale).As(transCover)}).Size(kConfirmIcon, kConfirmIcon);
}

Node CardSellConfirmPopupView::Layout() {
  // A template outside the shown tree; MakeList instantiates it under transGrid once per cell.
  objPrefab = View<CardSellConfirmPopupListPrefab>();
  // The well is three rows of ten icons high. Two gaps of 6 use 12 of the extra 40 units, which
  // leaves 28 around the grid.
  return PopupBody(1000, 0,
                   Column({Well(ConfirmGrid(10).As(transGrid)).Height(3 * kConfirmIcon + 40),
                           Row({Proceed(Picture(Art::Coin(), 30, 30), "獲得魔力", Number().As(textSellMoney)).Grow(),
                                Proceed(Medal(), "冒険者メダル", Number().As(textNormalMedal)).Grow(),
                                Stat(Row({Stack({IconSlot().Scale(30 / kIconSize).As(iconEventMedal)}).Size(30, 30),
                                          Caption("イベントメダル")})
                                         .Gap(6),
                                     Number().As(textEventMedal).Grow())
                                    .Grow()
                                    .As(objEventMedal)})
                               .Gap(10),
                           Paragraph().Align(Anchor::Center).As(textComment)})
                       .Gap(12),
                   {CloseButton("キャンセル"), PrimaryButton("OK").Named("OK").OnTap(Guard([this] { onConfirm(); }))});
}

Node GoldCardSellConfirmPopupView::Layout() {
  objPrefab = View<CardSellConfirmPopupListPrefab>();
  // One row is enough for the ten kinds the view can show, so the height has no row gaps to cover.
  return PopupBody(1000, 0,
                   Column({Well(ConfirmGrid(10).As(transGrid)).Height(kConfirmIcon + 30),
                           Row({Proceed(Picture(Art::Coin(), 30, 30), "獲得魔力", Number().As(textSellMoney)).Grow(),
                                Stat("売却数", Number().As(textNormalMedal)).Grow()})
                               .Gap(10),
                           Paragraph().Align(Anchor::Center).As(textComment)})
                       .Gap(12),
                   {CloseButton("キャンセル"), PrimaryButton("OK").Named("OK").OnTap(Guard([this] { onConfirm(); }))});
}

Node CardSellLimitConfirmPopupView::Layout() {
  // Only OK calls onConfirm, which starts the sale; cancelling here leaves the cards unsold,
  // although the first confirmation has already been accepted and closed.
  return PopupBody(760, 0, Paragraph().Align(Anchor::Center).As(textMessage),
                   {CloseButton("キャンセル"), PrimaryButton("OK").Named("OK").OnTap(Guard([this] { onConfirm(); }))});
}

}  // namespace Lumo
