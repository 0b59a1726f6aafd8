// The cup result's screen: the outcome over two columns of points, the season's and the accumulated, the medals
// below them, and over it all the rank change.
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/challenge_cup_result_controller.h"
#include "outgame/arena/pvp_result_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The width of 170 is repeated in the captions above and in the totals and medal rows, which keeps
// the numbers under their headings. A change here has to be made there too.
Node Value(Ref<UiText>& text) { return Number("0").FontSize(TypeSize::Large).As(text).Width(170); }

// A line of both columns: its name, the season's value and the accumulated one.
Node PointRow(std::string name, Ref<UiText>& season, Ref<UiText>& accumulated) {
  // The growing label takes the width that the two fixed values leave and pushes them to the right
  // edge.
  return Row({Label(std::move(name)).Grow(), Value(season), Value(accumulated)})
      .Gap(12)
      .Padding(20, 4)
      .Background(Art::Well())
      .Height(54);
}

Node Outcome(std::string word, Color color) {
  return Title(std::move(word)).FontSize(96).TextColor(color).Outline(Palette::Outline, 6);
}

}  // namespace

Node ChallengeCupResultView::Layout() {
  using Self = ChallengeCupResultView;
  // Both words lie in the same place, so they would overlap if both were active. The tween shrinks
  // the title from 2.5 times its size to 1 in 0.4 seconds. It is marked manual, so it waits for a
  // start through tweenScaleTitle, and its end calls EndAnim to leave the title phase.
  const Node title =
      Stack({Outcome("WIN", Palette::Gold).As(objIconWin), Outcome("LOSE", Palette::Violet).As(objIconLose)})
          .Height(120)
          .Do(Scaling(2.5f, 1, 0.4f,
                      {.curve = Ease::OutBack, .manual = true, .onFinished = Method(this, &Self::EndAnim)}))
          .As(tweenScaleTitle);
  const Node heads = Row({Spacer(), Caption("カップポイント").Width(170), Caption("累計ポイント").Width(170)})
                         .Gap(12)
                         .Padding(20, 0)
                         .Height(28);
  // Each total is a column of two texts, the number above and a small gold one below that starts
  // empty. That second line is why this row is 72 high and a point row 54.
  const Node totals = Row({Label("合計").Grow(),
                           Column({Number("0").FontSize(TypeSize::Large).As(textAllBattleP),
                                   Small().TextColor(Palette::Gold).As(textAddBattleP)})
                               .Width(170),
                           Column({Number("0").FontSize(TypeSize::Large).As(textAllAccumulationP),
                                   Small().TextColor(Palette::Gold).As(textAddAccumulationP)})
                               .Width(170)})
                          .Gap(12)
                          .Padding(20, 4)
                          .Background(Art::Well())
                          .Height(72);
  // The picture's holder starts empty, and what is put into it is drawn at half its size.
  const Node medal = Row({Stack({}).Size(56, 56).Scale(0.5f).As(imageMedal), Label().As(textItemName).Grow(),
                          Number("0").FontSize(TypeSize::Large).As(textMedal).Width(170)})
                         .Gap(12)
                         .Padding(20, 4)
                         .Background(Art::Well())
                         .Height(60);
  // PointRow draws both columns in one line, so hiding objWinContinue or objBuster takes the
  // accumulated value away with the season's. The two empty, hidden stacks give
  // objWinContinueAccum and objBusterAccum an object to point at without drawing anything.
  const Node points =
      Panel(Column({heads, PointRow("バトルポイント", textAreanaP, textAccumulationP),
                    Node(PointRow("連勝ボーナス", textWinContinue, textWinContinueAccum)).As(objWinContinue),
                    Node(PointRow("ブーストボーナス", textBuster, textBusterAccum)).As(objBuster),
                    Stack({}).Hidden().As(objWinContinueAccum), Stack({}).Hidden().As(objBusterAccum), totals, medal})
                .Gap(8))
          .Width(800);
  // The tap area comes last in the stack and so lies over the rest, which lets a tap anywhere
  // reach OnClickScreen.
  return Stack({Column({Ribbon("RESULT").Width(380), title, points}).Gap(10).Align(Anchor::Center),
                BlinkingHint("タップして進む").At(Anchor::BottomRight, -60, 24),
                Tappable().Named("TouchScreen").OnTap(this, &Self::OnClickScreen)});
}

Node ChallengeCupResultController::Layout() {
  UseBackground("bg_ruins");
  // rankView and levelUpPannel are bound to the same node, one as the view and one as its scene
  // object. Activating levelUpPannel therefore shows the rank view, and it then lies over the
  // points.
  return Page(Stack(
      {View<ChallengeCupResultView>().As(view), View<PvpResultRankView>().As(rankView).As(levelUpPannel).Hidden()}));
}

}  // namespace Lumo
