/*
 * Builds the node trees of the item cell, the music icon and three item popups. Each Layout
 * describes its tree once and uses As to tie nodes to the fields through which the view's other
 * methods later fill, show or hide them. Parts marked Hidden wait for such a method, and OnTap
 * leads a button to a handler of the same class. Renaming or moving a bound node therefore touches
 * the view code as well.
 */
#include "screen/item/item_common_element_view.h"
#include "screen/item/item_detail_popup.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/item/use_item_popup_view.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The cell holds two alternative faces, objItem and objUserIcon. The second starts hidden, so a
// plain item needs no switching, while a profile icon needs one face turned off and the other on.
Node ItemCommonElementView::Layout() {
  // Images passed through here are bound twice: to the shared effectedByActiveMaskImages and, by
  // the As that follows, to a field of their own. A new image that should follow the mask has to
  // go through it too.
  const auto masked = [this](Node image) { return image.As(effectedByActiveMaskImages); };
  // A function and not one shared node, because each face needs its own count. Span takes
  // fractions of the parent: in one 100 units wide the text runs from 6 to 92.
  const auto corner = [] {
    return Number().FontSize(22).Outline(Palette::Outline, 3).Span({0.06f, 0.04f}, {0.92f, 0.3f});
  };
  return LongTappable(
             Stack({
                 masked(Image(Art::RarityGround(2))).As(commonBgImage),
                 Stack({masked(Image()).Span({0.08f, 0.08f}, {0.92f, 0.92f}).As(itemImage),
                        masked(Image(Art::RarityFrame(3))).As(itemImageBg),
                        Image(Art::RarityFrame(2)).As(StoryFrame).Hidden(),
                        Picture(Art::Orb(Glyph::Speaker, "#ffa8cc", "#d0407c"), 38, 38)
                            .At(Anchor::BottomRight, -2, 2)
                            .As(voiceIconImage)
                            .Hidden(),
                        corner().As(itemCount),
                        Small()
                            .FontSize(16)
                            .Bold()
                            .Outline(Palette::Outline, 3)
                            .Align(Anchor::Center)
                            .Span({0.12f, 0.35f}, {0.88f, 0.65f})
                            .As(symbolName)
                            .Hidden()})
                     .As(objItem),
                 // A profile icon says what it is, as its number alone would not.
                 Stack({Image(Art::RarityGround(4)), Image().Span({0.05f, 0.05f}, {0.95f, 0.95f}).As(userIconImage),
                        Image(Art::RarityFrame(1)).As(userIconFrame), corner().As(userIconNum).Hidden(),
                        Tag("アイコン").Scale(0.8f).At(Anchor::Bottom, 0, 2).As(userIconTag)})
                     .As(objUserIcon)
                     .Hidden(),
                 Picture(Art::Orb(Glyph::Gift, "#ff9a8c", "#c82840"), 40, 40)
                     .At(Anchor::TopRight, 6, 6)
                     .As(objInPresentBox)
                     .Hidden(),
             }))
      .Size(kIconSize, kIconSize)
      .As(longTap);
}

// Only the middle image is bound, so the ground and frame look the same for any song. The inset of
// 5 leaves the ground visible around the picture.
Node MusicIconView::Layout() {
  return Stack({Image(Art::RarityGround(5)), Image().Inset(5).As(icon), Image(Art::RarityFrame(3))})
      .Size(kIconSize, kIconSize);
}

// The description scrolls inside a well of fixed height 150, so a long text does not stretch the
// popup.
Node ItemDetailPopup::Layout() {
  return PopupBody(760, 0,
                   Column({Row({IconSlot().As(objCover), Column({Label().FontSize(TypeSize::Large).Bold().As(textName),
                                                                 Caption().FontSize(22).As(textHaveNum)})
                                                             .Gap(8)
                                                             .Align(Anchor::Left)
                                                             .Grow()})
                               .Gap(24),
                           Well(Scroll(Paragraph().As(textInfo)).As(rectScroll)).Height(150)})
                       .Gap(16),
                   {CloseButton()});
}

Node UseItemPopupView::Layout() {
  // The fields come in by reference because As binds the variable it is given; with parameters by
  // value it would bind copies and leave the members empty.
  const auto change = [](Ref<UiText>& name, Ref<UiText>& before, Ref<UiText>& after) {
    return Stat(Caption().FontSize(22).As(name), BeforeAfter(Number().As(before), Number().As(after))).Height(48);
  };
  // SetUI hides the row around objIconCover by way of its parent, which takes objNum and objEffect
  // with it. Wrapping the slot in another container would change what disappears. Of the two
  // buttons at the bottom, SetUI shows one at most.
  return PopupBody(
      820, 0,
      Column({Message().As(textComment).Height(110),
              Row({IconSlot().As(objIconCover),
                   Column({change(textItemName, textBeforeNum, textAfterNum).As(objNum),
                           change(textEffectType, textBeforeEffect, textAfterEffect).As(objEffect)})
                       .Gap(8)
                       .Align(Anchor::Center)
                       .Width(440)})
                  .Gap(24)
                  .Align(Anchor::Center),
              SmallButton("特定商取引法に基づく表示", Hue::Dark)
                  .Width(320)
                  .OnTap(this, &UseItemPopupView::OnClickSpecifiedCommercialTransactions)
                  .As(btnTransactions)})
          .Gap(14),
      {CloseButton("キャンセル"), PrimaryButton("OK").OnTap(this, &UseItemPopupView::OnClickButton1).As(objButton1),
       PrimaryButton("ショップで\n購入").OnTap(this, &UseItemPopupView::OnClickButton2).As(objButton2)});
}

Node OverMaxCardPopupView::Layout() {
  // Only the shop button is bound to a field, since Initialize may hide it. The three buttons of
  // 220 with two gaps of 20 take 700 of the 860 width.
  return PopupBody(
      860, 0,
      Column({Message("カードの所持枠がいっぱいです。\n売却や強化でカードを整理するか、所持枠を拡張してください。"),
              Stat("カード所持数", Number().As(Tx_CardCount)).Size(400, 48),
              Row({Button(Glyph::Cards, "売却").Width(220).OnTap(this, &OverMaxCardPopupView::OnClickSell),
                   Button(Glyph::Sparkle, "強化").Width(220).OnTap(this, &OverMaxCardPopupView::OnClickEnhance),
                   Button(Glyph::Shop, "枠を拡張")
                       .Width(220)
                       .OnTap(this, &OverMaxCardPopupView::OnClickShop)
                       .As(objShopButton)})
                  .Gap(20)
                  .Align(Anchor::Center)})
          .Gap(20),
      {CloseButton()});
}

}  // namespace Lumo
