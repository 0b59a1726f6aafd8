/*
 * Builds the node trees of the gacha screen, its popups, the movie layer, the draw result and the
 * page where a guaranteed card is chosen. The Layout methods bind nodes to members with As, and
 * later code fills, shows and hides the parts through those members. The controller's layout also
 * joins the parts: once its tree stands, it gives the views their controller and the handlers of
 * their buttons. Some sizes are shared between layouts, so the result card, the gap of its rows
 * and the frame's width have to change together.
 */
#include "outgame/gacha/gacha_controller.h"

#include "outgame/gacha/gacha_card_select_controller.h"
#include "outgame/gacha/gacha_movie_view.h"
#include "outgame/gacha/gacha_popups.h"
#include "outgame/gacha/gacha_result_view.h"
#include "outgame/gacha/gacha_view.h"
#include "outgame/tutorial/tutorial_gacha.h"
#include "presentation/draw/draw_look.h"
#include "presentation/draw/gacha_movie_object_factory.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/popup/review_popup_prefab.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widget/eventers.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Used twice in GachaView::Layout, for the strip itself and for the bottom inset of the block
// area, so a change moves both.
constexpr float kBannerRowHeight = 108;
// The interval at which the view's timer calls OnNextImage.
constexpr float kSecondsPerPicture = 5;

// A popup's OK.
Node Accept(Callback<> handler) { return Closing(PrimaryButton("OK").Named("OK").OnTap(std::move(handler))); }

}  // namespace

// The stack is written from back to front: the movie lies over the result, and the tutorial over
// both. The blocking layer and the result start hidden. The popups go in the second argument,
// apart from the stack.
Node GachaController::Layout() {
  headeName = "ガチャ";
  return FullPage(
             Stack({Solid(Palette::Night).Opacity(1).As(backdrop), View<GachaView>().As(gachaView),
                    Stack().Blocking().As(objBlockScreen).Hidden(),
                    View<GachaResultView>().As(gachaResultView).Hidden(), View<GachaMovieView>().As(gachaMovieView),
                    View<TutorialGacha>().As(tutorial)}),
             {View<GachaPopupConfrim>().Named("GachaConfirm").As(gachaPopupConfirmView),
              View<GachaPopupNotEnoughStuff>().Named("GachaNotEnough").As(gachaPopupNotEnoughStuffView),
              View<OverMaxCardPopupView>().As(objPopupGachaNotEnoughSlot), View<ReviewPopupPrefab>().As(reviewPopup),
              PopupBody(860, 540, Well(Scroll(Column().Gap(8).Padding(16, 8).As(trans11renList))), {CloseButton()})
                  .As(objPopup11renList)})
      .Then(Guard([this] {
        // This wiring waits in Then because it reads members that the As calls above bind, and
        // they point at nothing until the tree is built. The list container lies in the
        // controller's own popup, so the view has to be given it.
        gachaView->trans11renList = trans11renList;
        gachaView->controller = gachaResultView->controller = this;
        // The buttons of a gacha's block reach the controller through these handlers, so a new
        // kind of button needs an entry here besides its method.
        gachaView->blockAsks = {.draw = Method(this, &GachaController::OnClickGachaButton),
                                .cardInfo = Method(this, &GachaController::OnClickCardInfo),
                                .gachaInfo = Method(this, &GachaController::OnClickGachaInfo),
                                .setDesiredCard = Method(this, &GachaController::OnClickSetDesiredCard),
                                .offer = Method(this, &GachaController::OnClickOffer),
                                .law = Method(this, &GachaController::OnClickLaw),
                                .purchaseHistory = Method(this, &GachaController::OnClickPurchaseHistory),
                                .research = Method(this, &GachaController::OnClickResearch)};
        gachaPopupConfirmView->controller = gachaPopupNotEnoughStuffView->controller = this;
      }));
}

// Two backgrounds lie on each other for the switching view to change between. The strip stands
// directly on the footer, and the block area ends at footer height + 108 + 8, which leaves 8 units
// free between the two.
Node GachaView::Layout() {
  const Node bannerStrip = Stack({Solid(Palette::Veil), Carousel(Row().Gap(16).As(bannerRow)).As(centerOnChild)});
  return Stack({
                   Stack(Repeat(2, [](int) { return View<GachaSwitchableBackground>(); }))
                       .With<GachaSwitchingImageView>()
                       .As(background),
                   FromRight(Stack().As(blockArea))
                       .Inset(24, kHeaderHeight + 10, 24, kFooterHeight + kBannerRowHeight + 8),
                   FromLeft(bannerStrip).Height(kBannerRowHeight).Dock(Edge::Bottom, kFooterHeight),
               })
      .With<TimeEventer>([this](TimeEventer& timer) {
        timer.eventTime = kSecondsPerPicture;
        timer.OnTime.Add(Method(this, &GachaView::OnNextImage));
      })
      .As(imageTimer);
}

Node GachaBannerListPrefab::Layout() {
  // The badges share one corner, so two shown together would overlap. They start hidden and go
  // into the same member in the order written below, from NEW to the free daily one; code that
  // picks a badge by its index depends on that order.
  const auto badge = [this](const char* text, Hue hue) {
    return Tag(text, hue).At(Anchor::TopLeft, -6, 8).As(badges).Hidden();
  };
  return Pressable(Stack({Image().As(imageBanner), Selection().As(outline), badge("NEW", Hue::Red),
                          badge("期間限定", Hue::Violet), badge("おすすめ", Hue::Green), badge("毎日無料", Hue::Blue)}))
      .Size(258, 86)
      .OnTap(this, &GachaBannerListPrefab::OnClick);
}

void GachaBannerListPrefab::SetSelected(bool isSelected) {
  // White leaves the picture's colours as they are, while Disabled tints a banner that is not
  // selected.
  imageBanner->color = isSelected ? Palette::White : Palette::Disabled;
  outline->SetActive(isSelected);
}

Node Gacha11renListPrefab::Layout() {
  return Column({Paragraph().FontSize(22).As(textComment), Divider().As(objLine)}).Gap(8);
}

// The balance, the warning about full card slots and the law button are bound one by one and start
// shown, so a part that does not fit a draw has to be hidden when the popup is filled.
Node GachaPopupConfrim::Layout() {
  return PopupBody(
      720, 0,
      Column({Message().As(textBody),
              Stat("所持数", BeforeAfter(Number().As(textBeforeNum), Number().As(textAfterNum))).As(objBalance),
              Message("※所持枠がいっぱいです。カードはプレゼントボックスに送られます。")
                  .FontSize(TypeSize::Small)
                  .TextColor(Palette::Red)
                  .As(objFullCardSlot),
              Row({SmallButton("特定商取引法に基づく表示", Hue::Dark)
                       .OnTap(this, &GachaPopupConfrim::OnClickSpecifiedCommercialTransactions)})
                  .Align(Anchor::Center)
                  .As(objLawButton)})
          .Gap(14),
      {CloseButton("キャンセル"), Accept(Method(this, &GachaPopupConfrim::OnClickOk))});
}

// The amount held is set in red against the amount needed. The cancel button is bound as well, so
// the popup can be left with OK alone.
Node GachaPopupNotEnoughStuff::Layout() {
  return PopupBody(
      680, 0,
      Column({Message().As(textBody), Stat("所持数", Number().TextColor(Palette::Red).As(textHaveNum)),
              Stat("必要数", Number().As(textNeedNum))})
          .Gap(12),
      {CloseButton("キャンセル").As(objCancelButton), Accept(Method(this, &GachaPopupNotEnoughStuff::OnClickOk))});
}

// Cards and cut-ins are built under the hidden backstage, so they stay unseen until the movie
// takes them. The black sheet starts transparent, and its order of kOrder + 400 puts it above the
// presentation that it has to cover.
Node GachaMovieView::Layout() {
  return Stack({Stack().As(backstage).Hidden(),
                Solid(Palette::Black).Opacity(0).Order(DrawLook::kOrder + 400).As(fadeScreenGroup)})
      .With<GachaMovieObjectFactory>()
      .As(factory);
}

Node GachaResultCardPrefab::Layout() {
  // The rays come first in the stack so that they turn behind the icon. The marks for quest, dress
  // and present box are not hidden here, so whoever fills the card must set each of them.
  return LongTappable(Stack({
                          DrawLook::TurningRays(Palette::Gold, 250).As(objHighRarityEffect),
                          View<CardIconBaseView>().Scale(1.3f).As(cardIcon),
                          Row({Tag("クエスト", Hue::Green).As(objSubQuest), Tag("衣装", Hue::Violet).As(objDress)})
                              .Gap(4)
                              .At(Anchor::Bottom, 0, -22),
                          Stack({Icon(Glyph::Gift, 30)})
                              .Named("InPresentBox")
                              .Size(50, 50)
                              .Background(Art::RoundButton(Hue::Red))
                              .At(Anchor::TopRight, 10, 10)
                              .As(objInPresentBox),
                      }))
      .Size(150, 150)
      .As(longTap);
}

// Both rows go into layoutContainers, the upper one first. FitFrame repeats the gap of 22 as a
// plain number, so the two must be kept equal.
Node GachaResultLayout::Layout() {
  return Column(Repeat(2,
                       [this](int row) {
                         return Row()
                             .Named(Format("ResultRow{0}", row + 1))
                             .Gap(22)
                             .Align(Anchor::Center)
                             .As(layoutContainers);
                       }))
      .Gap(36)
      .Align(Anchor::Center);
}

// The cards, the player icon and the bonus item are three blocks on the same spot of one panel, so
// they are meant to be shown one after the other and not together.
Node GachaResultView::Layout() {
  const Node userIconBlock =
      Column({Title("プレイヤーアイコンを獲得しました！"),
              Row({Image().Size(kIconSize, kIconSize).As(imageUserIcon),
                   Row({Icon(Glyph::Arrow, 48), IconSlot().As(transConvertedItem)}).Gap(24).As(objConversion)})
                  .Gap(24)
                  .Align(Anchor::Center),
              Message().FontSize(22).As(textUserIconNote)});
  // The note's text is a pattern: {0} stands for what was obtained and has to be filled in before
  // the block is shown.
  const Node itemBlock =
      Column({Title("おまけアイテム"), Row({IconSlot().As(transItem)}).Align(Anchor::Center),
              Message("{0}を獲得しました！").As(textItemNote), Message().FontSize(22).As(textTreasureBoxNote)});
  const Node pages = Stack({View<GachaResultLayout>().As(resultLayout),
                            Node(userIconBlock).Gap(28).Align(Anchor::Center).As(objUserIconBlock),
                            Node(itemBlock).Gap(28).Align(Anchor::Center).As(objItemBlock),
                            Caption("※所持枠を超えたカードはプレゼントボックスに送られました。")
                                .At(Anchor::Bottom)
                                .As(objCardOverflowText)});
  // The ribbon stands on the frame's top edge and the button below it, wherever the frame's size puts them.
  return Stack({Solid(Palette::Veil).Blocking(), Sparkles(),
                Column({Stack({Panel(pages).Inset(), Ribbon("ガチャ結果").Width(420).At(Anchor::Top, 0, 40)})
                            .Size(kWholeFrame.x, kWholeFrame.y)
                            .As(objFrame),
                        PrimaryButton("OK").Named("ResultOk").OnTap(this, &GachaResultView::OnClickOk)})
                    .Gap(30)
                    .Align(Anchor::Center)
                    .At(Anchor::Center, 0, -25)})
      .Opacity(1)
      .As(group);
}

// A row of icons 150 wide, 22 apart, in the panel's padding, and room for the note of cards sent to the present box.
void GachaResultView::FitFrame(int icons, bool isInPresentBox) {
  // No icons, or more than one row holds, brings back the whole frame, which also undoes an
  // earlier shrinking.
  if (icons > GachaResultLayout::maxLength || icons < 1) return objFrame->SetSize(kWholeFrame);
  // Three icons make 3 * 150 + 2 * 22 = 494.
  const float row = (static_cast<float>(icons) * 150) + (static_cast<float>(icons - 1) * 22);
  // With 120 of padding, those 494 become 614, which beats the minimum of 520 but not the 720 that
  // the note about the present box needs. A single icon comes to 270 and so gets the minimum in
  // either case.
  objFrame->SetSize({std::max(row + 120, isInPresentBox ? 720.f : 520.f), isInPresentBox ? 360.f : 320.f});
}

// The size here equals the cell size of the LoopGrid in GachaCardSelectController::Layout; if one
// changes alone, cards overlap or drift apart.
Node GachaSelectableCardPrefab::Layout() {
  return LongTappable(
             Stack({View<CardIconBaseView>().As(cardBase).At(Anchor::Top), Caption().As(cardNo).At(Anchor::Bottom)}))
      .Size(kIconSize, 140)
      .As(longtap);
}

Node GachaCardSelectPopupConfirm::Layout() {
  // {0} takes the chosen card and {1} the number of the step; the text is a pattern until both are
  // filled in.
  return PopupBody(720, 0,
                   Column({Row({View<GachaSelectableCardPrefab>().As(cardIcon)}).Align(Anchor::Center),
                           Message("{0}を\n{1}ステップ目の確定枠に設定します。\nよろしいですか？").As(message)})
                       .Gap(12),
                   {CloseButton("キャンセル"), Accept(Method(this, &GachaCardSelectPopupConfirm::OnClickOkButton))});
}

Node GachaCardSelectController::Layout() {
  headeName = "確定枠の選択";
  UseBackground("bg_tower", SceneCode::Gacha);
  // The grid takes the height that the heading and the hint leave over. It has five cells to a
  // row, 24 apart.
  const Node list = Panel(
      Column({Heading("最後のステップで必ず出る仲間を選んでください"),
              LoopGrid(5, {kIconSize, 140}, 24).As(scrollLoop).Grow(), Hint("長押しでカードの詳細を確認できます。")})
          .Gap(12));
  // The spacer pushes the list to the right and leaves the left of the background in view.
  return Page(Row({Spacer(), FromRight(list).Width(780)}),
              {View<GachaCardSelectPopupConfirm>().Named("DesiredCardConfirm").As(cardSelectPopupConfirm)});
}

}  // namespace Lumo
