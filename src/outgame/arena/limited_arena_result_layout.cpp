// The limited-arena result's screen: the outcome, the arena points and their gain, the conditions met, and the three
// ways on.
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "outgame/arena/limited_arena_result_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Both outcomes come from here, so WIN and LOSE share one size and outline and differ in word and
// colour alone.
Node Outcome(std::string word, Color color) {
  return Title(std::move(word)).FontSize(96).TextColor(color).Outline(Palette::Outline, 6);
}

}  // namespace

Node LimitedArenaResultView::Layout() {
  // The two words lie in one Stack and so take the same place and the same 120 of height,
  // whichever is shown. The scaling is manual and kept in tweenScaleTitle, which lets the view
  // start it at its own moment.
  const Node title = Stack({Outcome("WIN", Palette::Gold).As(winImage), Outcome("LOSE", Palette::Violet).As(loseImage)})
                         .Height(120)
                         .Do(Scaling(2.5f, 1, 0.4f, {.curve = Ease::OutBack, .manual = true}))
                         .As(tweenScaleTitle);
  // Both figures start at 0 and have a fixed width of 220 while their labels take the rest, so a
  // row does not shift as a counter gains digits.
  const Node points =
      Panel(Column({Row({Label("リミテッドアリーナP").Grow(),
                         Number("0").FontSize(TypeSize::Large).As(totalArenaPointText).Width(220)})
                        .Padding(20, 6)
                        .Background(Art::Well())
                        .Height(60),
                    Row({Label("獲得ポイント").Grow(),
                         Number("0").FontSize(TypeSize::Large).TextColor(Palette::Gold).As(getPointText).Width(220)})
                        .Padding(20, 6)
                        .Background(Art::Well())
                        .Height(60),
                    Stack({}).Hidden().As(objWinContinue)})
                .Gap(10))
          .Width(720);
  // The hint sits inside the list that conditionListScrollContent refers to. Whatever fills that
  // list has to hide the hint through notExistText.
  const Node detail = PopupBody(
      760, 420,
      Scroll(Column({Hint("獲得した条件はありません。").As(notExistText)}).Gap(8).As(conditionListScrollContent)),
      {CloseButton()});
  // Skip is wired here because the view handles it itself. The other three buttons get no action
  // in this layout: the controller binds them once the page is built.
  return Stack({Column({Ribbon("RESULT").Width(380), title, points,
                        Row({Button("詳細").Named("PointDetail").As(getDetailArenaPointButton),
                             Button("トップへ").Named("LimitedTop").As(topButton),
                             Button("次のバトルへ", Hue::Gold).Named("NextBattle").As(nextBattleButton)})
                            .Gap(20)
                            .Height(72)})
                    .Gap(14)
                    .Align(Anchor::Center),
                Button("スキップ")
                    .Named("Skip")
                    .OnTap(this, &LimitedArenaResultView::OnClickSkip)
                    .At(Anchor::BottomRight, -40, 24)
                    .As(skipAnimationButton),
                Node(detail).Hidden().As(GetConditionDetailPopup)});
}

// The binding waits in Then because view and the button references are filled by the building of
// the page and are empty before it.
Node LimitedArenaResultController::Layout() {
  UseBackground("bg_ruins");
  return Page(View<LimitedArenaResultView>().As(view)).Then(Guard([this] {
    const auto bind = [](const Ref<SceneObject>& button, Callback<> action) {
      if (const auto tap = button->GetComponent<UiButton>()) {
        // Clearing first keeps one action per button: if the binding ran twice without it, one tap
        // would run the action twice.
        tap->onClick.Clear();
        tap->onClick.Add(std::move(action));
      }
    };
    bind(view->getDetailArenaPointButton, Method(this, &LimitedArenaResultController::OnClickDetail));
    bind(view->topButton, Method(this, &LimitedArenaResultController::TransitionLimitedArenaTop));
    bind(view->nextBattleButton, Method(this, &LimitedArenaResultController::LimitedArenaStartBattle));
  }));
}

}  // namespace Lumo
