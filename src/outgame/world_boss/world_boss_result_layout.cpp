// The world-boss result: one window over the labyrinth, the quest result's level-up panel and follow popup above it.
#include "outgame/quest/result/quest_result_item_list_prefab.h"
#include "outgame/quest/result/quest_result_panels.h"
#include "outgame/quest/result/quest_result_point_fade_anime.h"
#include "outgame/world_boss/world_boss_result_controller.h"
#include "outgame/world_boss/world_boss_result_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The caller's reference is bound to the number alone. The plus sign is a node of its own, so the
// code writes bare digits into textExpAdd, unlike the two skill gains, whose text carries its own
// plus.
Node Gain(Ref<UiText>& amount) {
  return Row({Number("+").TextColor(Palette::Green), Number().TextColor(Palette::Green).As(amount)})
      .Align(Anchor::Right);
}

// Fades back and forth for as long as it is shown; the status block reveals it at its last step.
Node TapHint() {
  return Label("タップして次へ").TextColor(Palette::Gold).Do(Fading(1, 0.4f, 0.7f, {.style = TweenStyle::PingPong}));
}

}  // namespace

// Binds the texts, the gauge and the containers that SetUI and the counting methods write to, so
// it has to be built before they run.
Node WorldBossResultStatusView::Layout() {
  Node score = Well(Row({Caption("SCORE"), Spacer(), Number("0").FontSize(TypeSize::Huge).As(textScore)})
                        .Gap(12)
                        .Align(Anchor::Left))
                   .Height(96);
  Node exp =
      Well(Column({Row({Caption("PLAYER Lv."), Number().FontSize(TypeSize::Title).As(textLv), Spacer(),
                        Caption("獲得経験値"), Gain(textExpAdd)})
                       .Gap(10)
                       .Align(Anchor::Left),
                   Gauge().As(sliderExp),
                   Row({View<QuestResultPointFadeAnime>().As(expFadeAnime), Spacer(), Small().As(textNextExp)})
                       .Gap(10)
                       .Align(Anchor::Left),
                   Row({Hint("メモリー"), Small().As(textMusicSkill), Hint("カード"), Small().As(textPassiveSkill)})
                       .Gap(8)
                       .Align(Anchor::Left)})
               .Gap(4));
  // The reward row starts empty and SetUI adds a box per reward to transItemGrid. The tap hint and
  // the skip button share the last row and start hidden: the skip button appears with the score
  // count, and the last step replaces it with the hint.
  return Column({Title().Height(44).As(textStageName), Row({score.Width(0).Grow(), exp.Width(0).Grow(1.4f)}).Gap(10),
                 Row({Caption("スコア報酬").Width(130),
                      HorizontalScroll(Row().Gap(8).Align(Anchor::Left).As(transItemGrid)).Grow()})
                     .Padding(16, 0)
                     .Height(kIconSize + 20)
                     .Background(Art::Well()),
                 Row({Spacer(), TapHint().As(objTouchBlock).Hidden(),
                      SmallButton("スキップ")
                          .OnTap(this, &WorldBossResultStatusView::OnClickAnimSkip)
                          .As(objSkipButton)
                          .Hidden()})
                     .Height(44)})
      .Gap(10);
}

Node WorldBossResultView::Layout() {
  Node window = Panel(View<WorldBossResultStatusView>().As(statusView))
                    .Padding(30, 44, 30, 18)
                    .Width(1100)
                    .At(Anchor::Center, 0, -10)
                    .Add({Ribbon("RESULT").Width(380).At(Anchor::Top, 0, 32)});
  // The stage receives the two handlers that drive the sequence: the touch on the screen and the
  // end of the title animation, which starts the status block.
  std::vector<Node> layers = ResultStage(window, objTouchScreen, Method(this, &WorldBossResultView::OnClickTouchScreen),
                                         tweenTitle, Method(this, &WorldBossResultView::EndAnimTitle));
  // These come after the window so that they lie above it. The fade entity is bound to no field
  // because the status block reaches it through Instance. The follow popup waits in a hidden stack
  // until the view hands its object to the popup manager.
  layers.insert(layers.end(), {View<QuestResultLvUpView>().As(lvUpView), View<QuestResultFadeAnimEntity>(),
                               Stack({View<QuestResultFriendPopup>().As(friendPopup)}).Hidden()});
  // Done once the nodes exist, since statusView is not set before. The status block needs this
  // pointer for the level-up panel and for its last step.
  return Stack(std::move(layers)).Then(Guard([this] { statusView->resultView = this; }));
}

Node WorldBossResultController::Layout() {
  isContainHeader = false;
  UseBackground("bg_tower");
  // The view gets its controller before SetUI runs; a level gain already calls back through it
  // there.
  return FullPage(View<WorldBossResultView>().As(view)).Then(Guard([this] { view->controller = this; }));
}

}  // namespace Lumo
