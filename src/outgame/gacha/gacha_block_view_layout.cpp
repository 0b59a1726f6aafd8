/*
 * Builds the node tree of the gacha block and binds its parts to the fields that the Show methods
 * later fill. Layout joins the picture side, with its swipe area, arrows and links, to a panel
 * that holds Description, the appeal row and DrawButtons. Parts that belong to one view mode pass
 * through ShownIn, which records them for SetUI to switch. Nothing here reads the gacha's data:
 * texts start empty or as formats, and the draw buttons start hidden.
 */
#include "outgame/gacha/gacha_block_view.h"

#include "core/constants/common_const.h"
#include "outgame/gacha/gacha_view.h"
#include "screen/widget/eventers.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kPanelWidth = 700;
constexpr int kTicketItem = 401;

Node TicketIcon(float size) { return RemoteImage(CommonConst::GetThumbnailImagePath(kTicketItem)).Size(size, size); }

}  // namespace

// Builds one draw button and, once its object exists, looks up the inner nodes by name to fill the
// component's references. The names "DrawNum", "Price", "CostIcon" and "TicketIcon" must therefore
// match in both places. The button stays hidden until ShowStoneButtons or ShowFriendButtons turns
// it on.
Node GachaBlockDrawButton::Template(CostType currency, bool isMulti) {
  const bool isFriend = currency == CostType::friendPoint;
  const Node title = Row({Label("1").FontSize(TypeSize::Title).Bold().Named("DrawNum"),
                          Label("回引く").FontSize(TypeSize::Large).Bold()})
                         .Gap(2)
                         .Align(Anchor::Center);
  // Both icons are created and the ticket one starts hidden, because whether a draw costs tickets
  // is known only when SetCostIcon is called. Only onerousCoin gets the caption in front of them.
  const Node price = Row({currency == CostType::onerousCoin ? Caption("有償限定") : nullptr,
                          Picture(isFriend ? Art::FriendPoint() : Art::Gem(), 28, 28).Named("CostIcon"),
                          TicketIcon(32).Named("TicketIcon").Hidden(), Label().Bold().Named("Price")})
                         .Gap(6)
                         .Align(Anchor::Center)
                         .Height(34)
                         .Background(Art::Pill(), Palette::Veil);
  // The order of the tests matters: onerousCoin is violet for single and multi draws alike, and a
  // friend multi draw is gold like the stone one. Only the friend single draw is green, and the
  // remaining single draw is blue.
  const Hue hue = currency == CostType::onerousCoin ? Hue::Violet
                  : isMulti                         ? Hue::Gold
                  : isFriend                        ? Hue::Green
                                                    : Hue::Blue;
  return Button(Column({title, price}).Align(Anchor::Center), hue)
      .Named(isMulti ? "DrawTen" : "DrawOne")
      .Size(270, 100)
      .Hidden()
      .With<GachaBlockDrawButton>([isMulti](GachaBlockDrawButton& button) {
        const SceneObject& look = *button.Object();
        button.textPayNum = look.FindDescendant("Price")->GetComponent<UiText>();
        // On a single draw textDrawNum stays null and the label keeps its "1"; SetDrawNumText
        // checks for that null.
        if (isMulti) button.textDrawNum = look.FindDescendant("DrawNum")->GetComponent<UiText>();
        button.objCostIcon = look.FindDescendant("CostIcon");
        button.objTicketIcon = look.FindDescendant("TicketIcon");
      });
}

// Records the part's object together with its mode once the object is built. SetUI then shows it
// when the mode equals the record's and hides it otherwise, so a part wrapped here needs no field
// of its own.
Node GachaBlockView::ShownIn(EnumViewMode mode, Node part) {
  return part.Then(Guard([this, mode](SceneObject& object) { styles.push_back({mode, &object}); }));
}

// Builds the upper half of the panel: the title picture beside the link buttons, then the
// description, then a row for steps, period and owned tickets or friend points. Several nodes are
// bound twice, once as text to write and once as object to hide. The step tag's text is itself the
// format that ShowStepUp fills, so its {0} has to stay.
Node GachaBlockView::Description() {
  const Node links =
      Column({SmallButton("提供割合").OnTap(this, &GachaBlockView::OnClickOffer),
              SmallButton("ガチャ詳細").OnTap(this, &GachaBlockView::OnClick11renList).As(obj11renListButton),
              SmallButton("登場カード").OnTap(this, &GachaBlockView::OnClickCardInfo).As(objCardInfoButton)})
          .Gap(6)
          .Align(Anchor::Top)
          .Grow();
  return Column({
                    Row({Image().As(imageTitle).Size(450, 150), links}).Gap(16),
                    Row({Message().FontSize(22).Align(Anchor::Top).As(textDisplay).As(objDisplay).Grow(),
                         SmallButton("お知らせ").OnTap(this, &GachaBlockView::OnClickGachaInfo).As(objGachaInfoButton)})
                        .Gap(8)
                        .Padding(0, 6)
                        .Height(92),
                    Row({Tag("全{0}ステップ", Hue::Violet).As(textStepCount).As(objStepCount),
                         Caption().As(textPeriod).As(objPeriod), Spacer(),
                         Row({Caption("所持"), TicketIcon(32), Number().As(textTicketNum)}).Gap(6).As(objTicket),
                         ShownIn(EnumViewMode::Friend, Row({Caption("所持フレンドP"),
                                                            Amount(Art::FriendPoint(), Number().As(textFriendPoint))})
                                                           .Gap(8))})
                        .Gap(12)
                        .Height(34),
                })
      .Gap(6);
}

// The empty frame and the icon slot share one 100 by 100 place: ShowStepUp hides the frame when a
// card is chosen and generates the card's icon in the slot. The two tags work the same way, one
// shown for a chosen card and the other for none. The button is bound as an image so that its
// alpha can be changed.
Node GachaBlockView::DesiredCard() {
  return Row({Stack({Stack({Icon(Glyph::Help, 48, Palette::Muted)}).Background(Art::Well()).As(objEmptyFrame),
                     IconSlot().Scale(100 / kIconSize).As(transDesiredCard)})
                  .Size(100, 100),
              Column({Tag("選択中", Hue::Green).As(objSelected), Tag("未選択", Hue::Red).As(objNotSelected),
                      Button("確定枠を選ぶ")
                          .OnTap(this, &GachaBlockView::OnClickSetDesiredCard)
                          .As(imageDesiredCardButton)})
                  .Gap(6)})
      .Gap(12);
}

// Creates a single and a multi button for each of three currencies, and SetUI turns on at most one
// of each kind. All singles share OnClickOne and all multis OnClickTen, since the id to draw comes
// from the record and not from the button.
Node GachaBlockView::DrawButtons() {
  const auto one = [this](CostType currency) {
    return GachaBlockDrawButton::Template(currency, false).OnTap(this, &GachaBlockView::OnClickOne);
  };
  const auto ten = [this](CostType currency) {
    return GachaBlockDrawButton::Template(currency, true).OnTap(this, &GachaBlockView::OnClickTen);
  };
  // The glow swings between 0.15 and 0.5 opacity, taking 0.8 seconds each way, for as long as it
  // is shown.
  const Node glow = Image(Art::Glow())
                        .Fitted(Fit::Stretch)
                        .Tint(Palette::Gold)
                        .Additive()
                        .Do(Fading(0.15f, 0.5f, 0.8f, {.style = TweenStyle::PingPong}));
  // The order of the two effects is fixed by ShowAppeal, which picks them by index: iAppealEffect
  // 1 is the glow and 2 the sparkles. A new effect belongs after them.
  return Stack({
                   Node(glow).As(buttonParticles),
                   Sparkles().As(buttonParticles),
                   Row({ShownIn(EnumViewMode::RareSelectStepUp, DesiredCard()), one(CostType::coin).As(buttonOne),
                        one(CostType::onerousCoin).As(buttonOnerousOne), one(CostType::friendPoint).As(buttonFriendOne),
                        ten(CostType::coin).As(buttonTen), ten(CostType::onerousCoin).As(buttonOnerousTen),
                        ten(CostType::friendPoint).As(buttonFriendTen)})
                       .Gap(36)
                       .Align(Anchor::Center),
               })
      .Height(104);
}

// The block starts at opacity 0 with its input off. The fade is manual, so it waits until SetUI
// plays it forward, and HideAndDestroy plays the same fade back.
Node GachaBlockView::Layout() {
  // Takes a pointer to a member of Asks and reads the callback only on the tap, so asks may be
  // filled after the nodes are built.
  const auto link = [this](const char* text, Callback<> Asks::* open) {
    return SmallButton(text, Hue::Dark).OnTap(Guard([this, open] { (asks.*open)(); }));
  };
  // Two picture views lie on top of each other under one switching component, which is handed out
  // as charaImage.
  const Node character = Stack(Repeat(2, [](int) { return View<GachaSwitchableCharaImage>(); }))
                             .With<GachaSwitchingImageView>()
                             .As(charaImage);
  // Only sideways swipes count here. The direction goes to gachaView, which is read at the time of
  // the swipe and must be set by then.
  const Node swipeArea = Stack().Named("Pictures").With<SwipeEventer>([this](SwipeEventer& swipe) {
    swipe.isVertical = false;
    swipe.horizontalThreshold = 0.1f;
    swipe.OnSwipe.Add(Guard([this](Vec2 direction) { gachaView->OnSwipeImage(direction); }));
  });
  // Both arrows sit under one object, so SetUI can hide them together when there are fewer than
  // two pictures.
  const Node arrows = Stack({IconButton("PrevImage", Glyph::Left, Hue::Dark).At(Anchor::Left).OnTap(Guard([this] {
                               gachaView->OnPrevImage();
                             })),
                             IconButton("NextImage", Glyph::Right, Hue::Dark).At(Anchor::Right).OnTap(Guard([this] {
                               gachaView->OnNextImage();
                             }))})
                          .As(objImageArrows);
  const Node links = Row({link("特定商取引法に基づく表示", &Asks::law), link("購入履歴", &Asks::purchaseHistory),
                          link("お問い合わせ", &Asks::research)})
                         .Gap(6)
                         .Height(44)
                         .Align(Anchor::Center)
                         .Dock(Edge::Bottom);
  // Tag and comment are hidden separately, each when its own text is empty, while the row keeps
  // its height of 34.
  const Node appeal = Row({Tag("", Hue::Red).As(textAppeal).As(objAppeal),
                           Label().FontSize(22).TextColor(Palette::Gold).As(textCommentTen).As(objCommentTen)})
                          .Gap(12)
                          .Height(34)
                          .Align(Anchor::Center);

  // A taller window leaves its room between the texts and the draw buttons.
  return Row({Stack({Node(character).Size(540, 720).At(Anchor::Top, 0, 20), swipeArea, arrows, links}).Grow(),
              Panel(Column({Description(), Divider(), Spacer(), appeal, DrawButtons()}).Gap(6)).Width(kPanelWidth)})
      .Gap(16)
      .Opacity(0)
      .As(group)
      .Set<UiGroup>([](UiGroup& input) { input.interactable = false; })
      .Do(Fading(0, 1, 0.2f, {.manual = true}))
      .As(fade);
}

}  // namespace Lumo
