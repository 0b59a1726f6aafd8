// The arena result's screen: the outcome and the points counted up on one panel, and over it the rank change.
#include "engine/animation/animator.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/pvp_rank_logic.h"
#include "outgame/arena/pvp_result_controller.h"
#include "screen/background/show_character_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Binds the number to the caller's Ref, so the view can write to it after the layout is built. The
// label grows to take the spare width, which keeps the 200-wide numbers of all rows in one column.
Node PointRow(std::string name, Ref<UiText>& value) {
  return Row({Label(std::move(name)).Grow(), Number("0").FontSize(TypeSize::Large).As(value).Width(200)})
      .Padding(20, 6)
      .Background(Art::Well())
      .Height(60);
}

Node Outcome(std::string word, Color color) {
  return Title(std::move(word)).FontSize(96).TextColor(color).Outline(Palette::Outline, 6);
}

}  // namespace

Node PvpResultView::Layout() {
  using Self = PvpResultView;
  // WIN and LOSE share one place and neither starts hidden, so whoever fills the view has to leave
  // just one of them active. The title shrinks from 2.5 times its size to 1 in 0.4 seconds, and
  // the end of that tween is what calls EndAnim.
  const Node title =
      Stack({Outcome("WIN", Palette::Gold).As(objWin), Outcome("LOSE", Palette::Violet).As(objLose)})
          .Height(130)
          .Do(Scaling(2.5f, 1, 0.4f,
                      {.curve = Ease::OutBack, .manual = true, .onFinished = Method(this, &Self::EndAnim)}))
          .As(titleTween);
  // The streak and boost rows are bound twice: PointRow binds the number inside, and the outer As
  // binds the whole row, so that the row can be hidden with its label and background. The panel
  // waits at x 1400, which has to match the start of the slide in the Stack below, or it would
  // jump when the manual tween starts.
  Node points =
      Panel(Column({PointRow("アリーナポイント", textArenaPoint),
                    Node(PointRow("連勝ボーナス", textWinContinue)).As(objWinContinue),
                    Node(PointRow("週初回ブースト", textBuster)).As(objBuster),
                    Row({Label("累計ポイント").Grow(), Small().TextColor(Palette::Gold).As(textAdded).Width(120),
                         Number("0").FontSize(TypeSize::Large).As(textAll).Width(200)})
                        .Gap(12)
                        .Padding(20, 6)
                        .Background(Art::Well())
                        .Height(60),
                    PointRow("フレンドポイント", textFriend)})
                .Gap(10))
          .Width(760)
          .Position({1400, 0, 0});
  // The touch area comes last in the stack so that it lies over the panel and takes a tap anywhere
  // on the screen.
  return Stack(
      {Column({Ribbon("RESULT").Width(380), title,
               Stack({points.Do(Moving({1400, 0}, {}, resultMotion, {.curve = Ease::InOutQuad, .manual = true}))
                          .As(slideIns)})
                   .Size(760, 330)})
           .Gap(12)
           .Align(Anchor::Center),
       BlinkingHint("タップして進む").At(Anchor::BottomRight, -60, 24),
       Tappable().Named("TouchScreen").OnTap(this, &Self::OnClickScreen)});
}

Node PvpResultRankView::Layout() {
  const auto arrow = [](Glyph glyph, Color color) { return Icon(glyph, 72, color); };
  // The parts for a rise and for a fall are stacked in pairs, and those for a fall start hidden,
  // so an unfilled panel looks like a promotion. The animator has a state for each case: RankUp
  // grows the panel from 0.3 to full size with a slight overshoot, RankDown moves it from an
  // offset of 120 to its place, both in 0.4 seconds. Code that plays a state finds it by its name,
  // so the two strings must stay in step with it.
  const Node panel =
      Panel(Column({Stack({Icon(Glyph::Trophy, 64, Palette::Gold).As(objUpIcon),
                           Icon(Glyph::Shield, 64, Palette::Muted).As(objDownIcon).Hidden()})
                        .Size(72, 72),
                    Row({View<PvpRankParts>().Scale(1.6f).As(rankParts),
                         Stack({arrow(Glyph::Up, Palette::Gold).As(objUpArrow),
                                arrow(Glyph::Down, Palette::Blue).As(objDownArrow).Hidden()})
                             .Size(80, 80)})
                        .Gap(16)
                        .Align(Anchor::Center),
                    Title().FontSize(TypeSize::Large).As(textComment)})
                .Gap(14)
                .Align(Anchor::Center))
          .Width(560)
          .At(Anchor::Center, 200)
          .Do(Animating(AnimatorGraph()
                            .State("RankUp", AnimationClip(0.4f).Scale("", {{0, 0.3f}, {0.4f, 1, Ease::OutBack}}))
                            .State("RankDown", AnimationClip(0.4f).Y("", {{0, 120}, {0.4f, 0, Ease::OutCubic}}))))
          .As(animator);
  // The blocking veil is the bottom layer and keeps taps from the points page behind; the touch
  // area is the top one, so that the character and the panel do not cover it.
  return Stack({Solid(Palette::Veil).Blocking(), Sparkles(),
                View<ShowCharacterView>().Scale(0.8f).At(Anchor::BottomLeft, 40).As(showCharacterView), panel,
                BlinkingHint("タップして進む").At(Anchor::BottomRight, -60, 24),
                Tappable().Named("CloseRank").OnTap(this, &PvpResultRankView::OnClickScreen)});
}

// Both pages are built at once and the rank page lies hidden over the points, so going from one to
// the other is a matter of showing an object, not of building a screen.
Node PvpResultController::Layout() {
  UseBackground("bg_ruins");
  return Page(Stack({View<PvpResultView>().As(view).As(scorePannel),
                     View<PvpResultRankView>().As(rankView).As(levelUpPannel).Hidden()}));
}

}  // namespace Lumo
