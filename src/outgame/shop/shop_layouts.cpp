/*
 * Builds the node trees of the shop menu, of the store screen and of their popups. As ties a node
 * to the member through which other methods reach it later, so a node that is dropped here leaves
 * that member without its target. Taps lead back to a method of the view itself or of the
 * controller above it. The store's tree holds the parts for its different tabs at once, and
 * ShopListController fills and switches them by ShopType.
 */
#include "outgame/shop/shop_controller.h"

#include "core/constants/common_const.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/shop/shop_list_controller.h"
#include "outgame/shop/shop_list_view.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/background/show_character_view.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/popup/popup_manager.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

Node ItemPicture(int itemMstId) { return RemoteImage(CommonConst::GetThumbnailImagePath(itemMstId)); }

// How many of an item the player has.
Node Holding(Node picture, Node count) {
  // The count grows into whatever the picture and the caption leave of the cell. The width of 260
  // suits the store's footer; the menu sets its own on the result.
  return Cell(Row({picture.Size(36, 36), Caption("所持数"), count.Named("Held").Grow()}).Gap(8))
      .Padding(14, 4)
      .Size(260, 50);
}

}  // namespace

Node ShopController::Layout() {
  // Building the tree also sets the header texts and the backdrop of the menu screen.
  headeName = "ショップ";
  explainText = "zarの購入や、メダルとアイテムの交換ができます。";
  UseBackground("bg_town");
  // The stack runs from back to front: backdrop, character, menu, and the tutorial over them all.
  // The event list is handed over separately, as a popup of the page.
  return FullPage(
      Stack({View<ShowBackgroundView>().As(showBackgroundView),
             View<ShowCharacterView>().As(showCharacterView).At(Anchor::BottomLeft, 70, 0),
             FromRight(View<ShopMenuListView>().As(shopMenuListView)).Size(844, 570).At(Anchor::Right, -24, -14),
             View<TutorialShop>().As(tutorial)}),
      {View<ShopPopupEventListView>().As(eventListView)});
}

Node ShopMenuListView::Entry(EnumShoType type, Node button) {
  // The controller is looked up at the tap and not while the tree is being built, so the list has
  // to sit beneath a ShopController only by then.
  return button.OnTap(Guard([this, type] { Object()->GetComponentInParent<ShopController>()->OnClick(type); }));
}

Node ShopMenuListView::Layout() {
  using enum EnumShoType;
  // Two halves of 404 and the gap of 12 make 820, and the column's padding of 12 on either side
  // brings that to 844, the width that ShopController gives this list. Change these numbers
  // together.
  const auto pair = [](Node left, Node right) { return Row({left.Width(404), right.Width(404)}).Gap(12); };
  // The medal counts fill the right half of the last pair, where there is no eighth entry, and so
  // take the same 404 as an entry. Two cells of 50 with a gap of 2 stand 102 high.
  const Node medals =
      Column({Holding(ItemPicture(CommonConst::NORMAL_MEDAL_ITEM_ID), Number().As(textNormalMedal)).Width(404),
              Holding(ItemPicture(CommonConst::ARENA_MEDAL_ITEM_ID), Number().As(textArenaMedal)).Width(404)})
          .Gap(2)
          .Align(Anchor::Center);
  // The enumerator given to Entry is all that tells OnClick which button was tapped, so a new
  // button needs a type that OnClick knows.
  return Column({
                    Heading("購入"),
                    pair(Entry(Purchase, MenuButton(Art::Gem(), "zar", "ガチャや回復に使う結晶", Hue::Blue)),
                         Entry(Special, MenuButton(Glyph::Crown, "プレミアムパス", "毎日zarが届きます", Hue::Violet))),
                    pair(Entry(Extension,
                               MenuButton(Glyph::Gift, "アイテムパック", "お得な詰め合わせ", Hue::Red)
                                   .Add(Tag("おすすめ", Hue::Red).At(Anchor::TopRight, -8, 8).As(objShopPickupBadge))),
                         Entry(Other, MenuButton(Glyph::Heart, "その他", "回復と所持枠の追加", Hue::Green))),
                    Heading("交換所"),
                    pair(Entry(Normal, MenuButton(Glyph::Shield, "冒険者メダル", "育成アイテムと交換")),
                         Entry(Areana, MenuButton(Glyph::Trophy, "闘技場メダル", "貴重な品と交換"))),
                    pair(Entry(Event, MenuButton(Glyph::Flag, "イベントアイテム", "イベントの報酬と交換")), medals),
                })
      .Gap(12)
      .Padding(12)
      .Align(Anchor::Center)
      .Background(Art::Rounded(), Palette::Veil);
}

Node ShopPopupEventListView::Layout() {
  // The list and the message both grow, so either one fills the room under the heading when the
  // other is hidden. The column inside the scroll starts without rows.
  return PopupBody(760, 480,
                   Column({Heading("交換するアイテムを選んでください"),
                           Scroll(Column().Gap(8).Padding(8).As(transGrid)).Grow().As(objList),
                           Message("現在交換できるイベントアイテムはありません。").Grow().As(objNoneList)})
                       .Gap(10),
                   {CloseButton()});
}

Node ShopMenuPrefab::Layout() {
  // The time limit is one caption bound to two members, so a change through either of them lands
  // on the same node.
  return Pressable(Cell(Row({Image().Size(80, 80).As(imageItem),
                             Column({Label().Bold().As(textName), Caption().As(textLimitTime).As(objLimitTimeBlock)})
                                 .Align(Anchor::Left)
                                 .Grow(),
                             Image().Size(36, 36).As(imageMiniIcon), Number().As(textCount)})
                            .Gap(14)))
      .OnTap(Guard([this] { choose(); }));
}

Node ShopListController::Layout() {
  // The setter is a component of its own on the same object, and picks the backdrop from the
  // transition data in its own Initialize.
  bgSetter = Object()->AddComponent<ShopListBackgroundSetter>();
  return Page(Stack({View<ShopListView>().As(shopListView),
                     View<PurchasePlayKitProductController>().As(purchasePlayKitProductController),
                     View<TutorialShopList>().As(tutorial)}),
              {View<ShopExchangeConfirmPopup>().Named("ExchangeConfirm").As(objPopupShopExchangeConfirm),
               View<ShopUseItemConfirmPopup>().Named("UseItemConfirm").As(objPopupShopUseItemConfirm),
               View<OverMaxCardPopupView>().As(objPopupCardMax),
               PopupBody(640, 240, Message().As(textAgeGroup), {CloseButton()}).As(objPopupAgeConfirm)})
      .Then(Guard([this] {
        // The popups are reached through members that the tree above fills, so the wiring has to
        // wait for Then. Both handlers work on the row that was tapped last, as the popups hand
        // back no row.
        objPopupShopExchangeConfirm->onConfirm = Method(this, &ShopListController::OnClickExchangeItemConfirm);
        objPopupShopUseItemConfirm->onConfirm = Method(this, &ShopListController::OnClickUseItemConfirm);
      }));
}

Node ShopListView::Layout() {
  using Screen = ShopListController;
  // Each link names a method of the controller, which is fetched only when the link is tapped.
  const auto link = [this](const char* text, void (Screen::*open)()) {
    return SmallButton(text, Hue::Dark).OnTap(Guard([this, open] { (*Controller().*open)(); }));
  };
  // The rows, the banner of the special tab and the text for an empty list share one area. The
  // controller decides which of them a tab shows.
  const Node list = Stack({HorizontalScroll(Row().Gap(14).Padding(10, 16).As(transGrid)).Named("Rows").As(scrollRect),
                           Image().As(imageSpecialBanner).Size(870, 290).At(Anchor::Right, -40, 0),
                           Panel(Message().As(textEmptyProduct)).Size(640, 120).As(objEmptyProduct)});
  // The medals have fixed pictures, but the event item differs from one event to the next, so its
  // picture is a bare image that SetUIEventItem fills along with the count.
  const Node footer = Row(
      {link("特定商取引法に基づく表示", &Screen::OnClickSpecifiedCommercialTransactions).As(objTransactionButton),
       link("zar利用規約", &Screen::OnClickStonePolicy).As(objStonePolicyButton),
       link("購入履歴", &Screen::OnClickStoneHistory).As(objStoneHistoryButton),
       link("お問い合わせ", &Screen::OnClickContact).As(objContactButton),
       link("登録年齢確認", &Screen::OnClickAgeConfirm).As(objAgeConfirmButton),
       Holding(ItemPicture(CommonConst::NORMAL_MEDAL_ITEM_ID), Number().As(textNormalMedalNum)).As(objNormalMedalBlock),
       Holding(ItemPicture(CommonConst::ARENA_MEDAL_ITEM_ID), Number().As(textArenamMedalNum)).As(objArenaMedalBlock),
       Holding(Image().As(imageEventItem), Number().As(textEventItemNum)).As(objEventItemBlock)});
  // The footer is const, so the modifiers work on a copy of it. The column comes to 490 + 6 + 56 =
  // 552 in height.
  return Column({FromRight(list).Height(490), Node(footer).Gap(10).Height(56).Align(Anchor::Center)})
      .Gap(6)
      .Align(Anchor::Center);
}

Node ShopListPrefab::Layout() {
  // While it is shown, the block keeps its height of 50 whether one or both of its texts are
  // visible, and a lone text sits at the bottom, next to the buy button.
  const Node limits =
      Column({Small().TextColor(Palette::Orange).Align(Anchor::Center).As(textLimitTime).As(objLimitTime),
              Caption().Align(Anchor::Center).As(textEnableBuyCount).As(objEnableBuyCount)})
          .Height(50)
          .Align(Anchor::Bottom)
          .As(objLimits);
  // The picture takes whatever room the texts leave, so that a product with a bare name is not lost in its card.
  return Panel(Column({Stack({Image(Art::Glow()).Inset().Tint(Palette::Gold.WithAlpha(0.5f)).Additive(),
                              View<ShopGiftIcon>().Scale(1.2f).As(icon)})
                           .Grow(),
                       Well(Message().FontSize(24).Bold().As(textName)).Height(52),
                       Paragraph().FontSize(17).Height(108).As(textSubName), limits,
                       View<ButtonPurchase>().Named("Buy").OnTap(this, &ShopListPrefab::OnClick).As(buttonPurchase)})
                   .Gap(6))
      .Width(284)
      .Add({Tag("おすすめ", Hue::Red).At(Anchor::TopLeft, -4, 8).As(objRecommend),
            IconButton("RowHelp", Glyph::Help, Hue::Blue, 46)
                .At(Anchor::TopRight, -10, -10)
                .OnTap(this, &ShopListPrefab::OnClickHelp)
                .As(btnHelp)});
}

Node ShopGiftIcon::Layout() {
  // The slot and the plain image lie on top of each other in one square, so either can stand for
  // the product without moving its neighbours. Places that want a larger icon scale it, as the
  // product card does with 1.2.
  return Stack({IconSlot().As(objIconCover), Image().As(imgUsefulIcon)}).Size(kIconSize, kIconSize);
}

Node ButtonPurchase::Layout() {
  // The price grows, which pushes the word for buying to the far end of the button.
  return Button(Row({Image().Size(36, 36).As(imageCost), Number().Grow().As(textCost), Label().As(textBuy)}).Gap(8),
                Hue::Gold)
      .As(buttonBuy);
}

// Changes colours only and does not stop taps. The controller makes its own checks after a tap,
// and answers with a toast when a row can't be bought.
void ButtonPurchase::SetCanBuy(bool canBuy) {
  buttonBuy->color = canBuy ? Palette::White : Color::Hex(0xC4CFAD);
  textCost->color = canBuy ? Palette::White : Color::Hex(0x822000);
  // A dark rim would swallow the dark letters.
  textCost->SetOutlineColor(canBuy ? Palette::Outline : Palette::Text);
}

Node ShopChangeView::Layout() {
  // The icon starts hidden, so a change that is only a name and two numbers, such as BP, shows no
  // empty picture.
  return Stat(Row({Image().Size(30, 30).As(icon).Hidden(), Caption().As(textName)}).Gap(6),
              BeforeAfter(Number().As(textBefore), Number().As(textAfter)));
}

Node ShopExchangeConfirmPopup::Layout() {
  using Self = ShopExchangeConfirmPopup;
  const Node selector =
      Row({IconButton("Minus", Glyph::Minus).OnTap(this, &Self::OnClickButtonMinus).As(btnMinus),
           Slider().Grow().As(sldBuyGauge).OnSlide(this, &Self::OnChangeSlider).Set<UiSlider>([](UiSlider& slider) {
             // The slider picks how many to buy, and the confirm handler takes that count as an
             // int, so it may not stop between two numbers.
             slider.wholeNumbers = true;
           }),
           IconButton("Plus", Glyph::Plus).OnTap(this, &Self::OnClickButtonPlus).As(btnPlus),
           Title().Width(64).As(textBuyGauge), Button("最大").OnTap(this, &Self::OnClickButtonMax).As(btnMax)})
          .Gap(10);
  // The link goes straight to the popup manager, so this popup needs nothing from the screen that
  // opened it.
  const Node terms = SmallButton("特定商取引法に基づく表示", Hue::Dark).OnTap([] {
    PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::SpecifiedCommercialTransactions());
  });
  const Node question = Column({Message().TextColor(Palette::Gold).As(textMessage), Message().As(textItem)})
                            .Gap(6)
                            .Align(Anchor::Center)
                            .Grow();
  // The selector and its limit texts are grouped under objMultiBuy, so they can be switched as
  // one. Exchanges and the card box set isMultiBuy, while the recoveries leave it unset. The OK
  // button is not wrapped in Closing here, unlike the one in ShopUseItemConfirmPopup.
  return PopupBody(
      920, 0,
      Column({Row({View<ShopGiftIcon>().As(icon), question}).Gap(16), View<ShopChangeView>().As(objHaveNum),
              View<ShopChangeView>().As(objNum), View<ShopChangeView>().As(objEffect),
              Column({selector, Row({Hint().As(textLimitNum),
                                     Small("※所持上限に達します。").TextColor(Palette::Red).As(objOverMessage)})
                                    .Gap(16)
                                    .Align(Anchor::Center)})
                  .Gap(4)
                  .As(objMultiBuy),
              Row({terms}).Align(Anchor::Center).As(termButton)})
          .Gap(8),
      {CloseButton("キャンセル"),
       View<ButtonPurchase>().Named("OK").Width(240).OnTap(this, &Self::OnClickOk).As(btnPurchase)});
}

Node ShopUseItemConfirmPopup::Layout() {
  // There is no selector for a count, because one confirmation uses up one item.
  return PopupBody(920, 0,
                   Column({Row({View<ShopGiftIcon>().As(icon), Message().Grow().As(textMessage)}).Gap(16),
                           View<ShopChangeView>().As(objNum), View<ShopChangeView>().As(objEffect)})
                       .Gap(8),
                   {CloseButton("キャンセル"),
                    Closing(PrimaryButton("OK").Named("OK").OnTap(this, &ShopUseItemConfirmPopup::OnClickOk))});
}

}  // namespace Lumo
