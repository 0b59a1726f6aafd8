/*
 * Builds the node trees of the header, the footer and the player's symbol plate. As() ties the
 * widgets to members, through which they are later filled, shown or hidden, so these bindings
 * matter as much as the look. Two plates share the left of the bar, one for the player and one for
 * the page title, and each waits for its own tween; the status row keeps the right. The point
 * gauges come from one function and are used twice, stacked in the bar and side by side in a panel
 * below it.
 */
#include "engine/render/particles.h"
#include "screen/header/header_footer_controller.h"
#include "screen/header/user_symbol_utility.h"
#include "screen/widget/ticker.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kBarHeight = 72;
constexpr float kPlateWidth = 470;

// The left part of the bar, which waits above the screen until its tween brings it in.
Node Sliding(Node plate) {
  return plate.Size(kPlateWidth, kBarHeight)
      .At(Anchor::TopLeft)
      .Do(Moving({0, kHeaderHeight + 20}, {}, 0.2f, {.manual = true}));
}

Node HeaderButton(std::string name, Glyph glyph, Hue hue, void (HeaderFooterController::*handler)(), float size = 56) {
  // The controller is looked up at the tap, so the button holds no reference to it.
  return IconButton(std::move(name), glyph, hue, size).OnTap(Unowned([handler] {
    (*HeaderFooterController::Instance().*handler)();
  }));
}

}  // namespace

Node HeaderFooterController::Layout() {
  const auto footerLook = [](Glyph glyph, const char* text) {
    return Button(Row({Icon(glyph, 22), Small(text)}).Gap(6).Align(Anchor::Center), Hue::Dark)
        .Size(kFooterButtonWidth, 42);
  };
  const auto footerButton = [this, footerLook](Glyph glyph, const char* text, void (FooterView::*handler)()) {
    // Captures `this` and reads footerView at the tap, because As() binds that member only after
    // the row's buttons have been made.
    return footerLook(glyph, text).OnTap(Guard([this, handler] { (*footerView.*handler)(); }));
  };
  // headerBgImage is bound to the stack of both bars, so one switch hides them together. The lower
  // bar is the header's art mirrored about its top edge, so its pivot and its y scale of -1 belong
  // together. The music button goes straight to the controller, as FooterView handles just the
  // other two.
  return Stack({
                   Stack({Image(Art::Bar()).Height(kHeaderHeight).Dock(Edge::Top).Blocking(),
                          Image(Art::Bar())
                              .Named("FooterBar")
                              .Height(kFooterHeight + 4)
                              .Dock(Edge::Bottom)
                              .Blocking()
                              .Pivot(Anchor::Top)
                              .Scale(Vec3{1, -1, 1})})
                       .Named("Bars")
                       .As(headerBgImage),
                   View<HeaderView>().As(headerView),
                   Row({footerLook(Glyph::Note, "記憶").OnTap(this, &HeaderFooterController::OnClickMusic),
                        footerButton(Glyph::Home, "ホーム", &FooterView::OnClickHome),
                        footerButton(Glyph::Shop, "ショップ", &FooterView::OnClickShop)})
                       .Named("Footer")
                       .Gap(kFooterGap)
                       .At(Anchor::BottomRight, -kFooterMargin, 3)
                       .With<FooterView>()
                       .As(footerView),
               })
      .OnScreen(DrawOrder::kHeader);
}

Node HeaderView::PlayerPlate() {
  // Made at its full kIconSize and shrunk by the 0.56 scale around it; the outer 64 x 64 box sets
  // the room it gets in the row.
  Node icon =
      Pressable(Image().Size(kIconSize, kIconSize).As(imageUserIcon), UiSound::Cue::None).Named("Player").OnTap([] {
        HeaderFooterController::Instance()->OnClickPlayer();
      });
  return Row({
                 Stack({Stack({icon}).Size(kIconSize, kIconSize).Scale(0.56f)}).Size(64, 64),
                 Column(
                     {Row({Label().Plain().Bold().As(textPlayerName).Grow(), View<UserSymbolView>().As(userSymbolView)})
                          .Gap(8)
                          .Height(32),
                      Row({Caption("Lv."), Small().Bold().As(textPlayerLv).Width(40),
                           Gauge(Hue::Gold).Height(14).As(sliderExpBar).Grow()})
                          .Gap(4)
                          .Height(24)})
                     .Align(Anchor::Left)
                     .Grow(),
             })
      .Named("PlayerPlate")
      .Gap(10)
      .Padding(14, 0);
}

Node HeaderView::TitlePlate() {
  return Row({HeaderButton("Back", Glyph::Back, Hue::Red, &HeaderFooterController::OnClickBackButton, 60),
              Label().FontSize(30).Bold().As(textPageTitle).Grow()})
      .Named("TitlePlate")
      .Gap(14)
      .Padding(14, 0);
}

Node HeaderView::PointPlate(PtName point, PtList& parts) {
  // Indexed by PtName, from green for AP to blue for FP. A point added to the enum needs a hue
  // here, or at() throws.
  static constexpr std::array kHues = {Hue::Green, Hue::Violet, Hue::Red, Hue::Gold, Hue::Blue};
  const Hue hue = kHues.at(static_cast<int>(point));
  // The widgets are bound to the caller's `parts`, which lets the same plate serve both objPtList
  // and extraPtList.
  return Row({Tag(EnumName(point), hue),
              Column(
                  {Row({Caption().FontSize(TypeSize::Small).As(parts.textRecoverTime).Grow(),
                        Small().Bold().Named("Now").As(parts.textPtNow), Caption("/"), Caption().As(parts.textPtMax)})
                       .Gap(2)
                       .Height(24),
                   Gauge(hue).Height(12).As(parts.gauge)})
                  .Align(Anchor::Left)
                  .Grow()})
      .Named(EnumName(point))
      .Gap(8)
      .Padding(8, 0, 12, 0)
      .Size(236, 48)
      .Background(Art::Well())
      .As(parts.objPt);
}

Node HeaderView::Layout() {
  Node gauges = Stack().Size(236, 48);
  Node extraGauges =
      Row().Named("EpBpCp").Gap(6).Padding(6).Background(Art::Cell()).At(Anchor::TopRight, -16, -kHeaderHeight);
  for (const PtName point : EnumValues<PtName>()) {
    const int index = static_cast<int>(point);
    // The gauges lie on top of one another in the bar, and only AP starts visible.
    gauges.Add(PointPlate(point, objPtList.at(index)).Hidden(point != PtName::AP));
    // EP, BP and CP get a second gauge, at the same index as in objPtList. The entries of
    // extraPtList for AP and FP get no widgets here, so code that walks that list must allow for
    // empty ones.
    if (point != PtName::AP && point != PtName::FP) extraGauges.Add(PointPlate(point, extraPtList.at(index)));
  }
  Node sparks = Stack().Inset().As(objCrystalParticle).Hidden().With<Particles>([](Particles& particles) {
    particles.style = {
        .sprite = Art::Icon(Glyph::Sparkle), .rate = 24, .loop = true, .speed = {10, 40}, .startColor = Palette::Blue};
  });
  // The clip keeps the moving line between its insets, 56 from the left and 3 x 136 + 2 x 8 + 2 x
  // 16 + 28 = 484 from the right. A fourth footer button needs kFooterButtons raised, or the line
  // would run on under the buttons.
  Node explanation = Stack({Small().At(Anchor::Left)})
                         .Clip()
                         .Inset(HeaderFooterController::kFooterLineLeft, 0, HeaderFooterController::kFooterLineRight, 0)
                         .Named("Explanation")
                         .With<HeaderVIewInfo>([](HeaderVIewInfo& line) {
                           // The line finds its text among the children of its own node, so the
                           // label must stay inside this stack.
                           line.Attach(line.Object()->GetComponentInChildren<UiText>(true));
                           line.fWaitTime = 8;
                         });
  // Help starts hidden and is shown once a page sets a help address. The notice badge shares a 60
  // x 60 stack with the Home button, so it stays at that button's corner wherever the row puts it;
  // it too starts hidden, until ReloadHeaderData reports a notice.
  return Stack({
      Sliding(PlayerPlate()).As(tweenPositionTop),
      Sliding(TitlePlate()).As(tweenPositionNext),
      Row({HeaderButton("Help", Glyph::Help, Hue::Green, &HeaderFooterController::OnClickHelpButton, 48)
               .As(helpButton)
               .Hidden(),
           gauges, Amount(Art::Coin(), Number().FontSize(22).As(textGold)).Size(210, 48),
           Amount(Art::Gem(), Number().FontSize(22).As(textCrystal)).Size(170, 48).Add(sparks),
           Stack({HeaderButton("Home", Glyph::Home, Hue::Blue, &HeaderFooterController::OnClickHome, 60).As(buttonHome),
                  Badge().Named("HomeNotice").At(Anchor::TopRight, 8, 2).As(homeNotice).Hidden()})
               .Size(60, 60)})
          .Named("Status")
          .Gap(10)
          .Height(kBarHeight)
          .At(Anchor::TopRight, -16, 0),
      extraGauges.As(objEpBpCp).Hidden(),
      Stack({Icon(Glyph::Info, 24, Palette::Caption).At(Anchor::Left, 22, 0), explanation.As(viewInfo)})
          .Named("Ticker")
          .Height(kFooterHeight - 4)
          .Dock(Edge::Bottom)
          .As(ticker),
  });
}

Node UserSymbolView::Layout() {
  // Starts with the plate of rarity 0. Binding the background to imageSymbolRarity lets another
  // plate replace it without building the view again.
  return Row({Small().FontSize(17).Align(Anchor::Center).As(textSymbolName).Grow()})
      .Padding(16, 0)
      .Size(180, 30)
      .Background(Art::RarityPlate(0))
      .As(imageSymbolRarity);
}

}  // namespace Lumo
