/*
 * Builds the node trees of the formation screen, its cards and the enhancement popup. As ties a
 * node to a member, through which the controllers later fill, show or hide it. Parts that take
 * turns on the screen are all built here and stacked, with the later ones hidden at first. Presses
 * lead back to the methods of the view that owns the tree.
 */
#include "engine/animation/curve.h"
#include "engine/animation/tweener.h"
#include "engine/ui/ui_text.h"
#include "outgame/party/formation/formation_controller.h"
#include "outgame/party/formation/formation_enhance_pop.h"
#include "outgame/party/formation/formation_model.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// The word of a step's result, which springs up in a burst of light.
Node Verdict(const char* word, Color color) {
  // Starts hidden; onPlayEffect shows it and restarts its tweens. The rays turn and fade over 2.1
  // seconds, as long as the two waits there together (1.1 + 1), while the word shrinks from 2.4
  // times its size to normal in 0.4 seconds.
  return Stack({Picture(Art::Rays(), 300, 300)
                    .Tint(color.WithAlpha(0.5f))
                    .Additive()
                    .Do(Turning(0, 90, 2.1f))
                    .Do(Fading(1, 0, 2.1f)),
                Title(word)
                    .FontSize(TypeSize::Huge)
                    .TextColor(color)
                    .Outline(Palette::Outline, 5)
                    .Do(Scaling(2.4f, 1, 0.4f, {.curve = Ease::OutBack}))})
      .Height(110)
      .Dock(Edge::Bottom, 70)
      .Hidden();
}

}  // namespace

Node FormationController::Layout() {
  UseBackground("bg_town");
  headeName = "陣形";
  // The popup is built once with the page and used again for each formation, which is why its
  // Initialize resets what an earlier use left behind.
  return Page(View<FormationView>().As(formationView), {View<FormationEnhancePop>().As(formationEnhancePop)});
}

Node FormationView::Layout() {
  // The row is empty here; FormationView::Initialize creates the items in it through scrollParent.
  // The arrows just move the carousel, and their own visibility follows from onFinishedCenter.
  const Node carousel =
      Stack({Carousel(Row().Gap(20).As(scrollParent)).As(centerChild),
             IconButton("Previous", Glyph::Left, Hue::Gold).At(Anchor::Left).As(leftArrowButton).OnTap(Guard([this] {
               centerChild->CenterOnBack();
             })),
             IconButton("Next", Glyph::Right, Hue::Gold).At(Anchor::Right).As(rightArrowButton).OnTap(Guard([this] {
               centerChild->CenterOnNext();
             }))});
  // The button starts fully opaque, and onFinishedCenter halves its alpha over a locked item.
  return Column({PopIn(carousel).Grow(),
                 FromRight(Row({PrimaryButton("OK").Opacity(1).As(okButton).OnTap(this, &FormationView::OnClickOk)})
                               .Align(Anchor::Center))
                     .Height(64)})
      .Gap(12);
}

Node FormationItemView::Layout() {
  // The fields come in by reference, so that As binds the members themselves and not copies of
  // them.
  const auto row = [](const char* name, Ref<UiText>& count, Ref<UiText>& status) {
    return Stat(Row({Caption(name), Caption().As(count)}), Number().As(status));
  };
  // Everything about an owned formation sits in this one column, so setUI can swap it for the lock
  // cover with a single switch.
  const Node owned = Column({Row({Label().FontSize(TypeSize::Large).Bold().As(textFormationName).Grow(), Caption("Lv."),
                                  Number().As(textFormationLv)})
                                 .Gap(4),
                             Image().As(imageFormation).Height(100).Grow(),
                             row("前列", textFrontCount, textFrontStatus), row("後列", textBackCount, textBackStatus),
                             Button(Glyph::Up, "強化", Hue::Green).OnTap(Guard([this] { onEnhance(); }))});
  // The tap calls onClickItem through a lambda because FormationView assigns that callback after
  // the item has been created. The tap belongs to the content, so a locked item, whose content is
  // off, does not react to it.
  return Panel(Stack({Node(owned).Gap(8).As(content).OnTap(Guard([this] { onClickItem(); })),
                      LockCover().As(imageLock).Hidden()}))
      .Width(400);
}

Node FormationStatusView::Layout() {
  // One layout serves the current, the next and the result view of the popup, so a change here
  // shows in all three.
  return Cell(Column(
                  {Row({Caption("Lv."), Number().FontSize(TypeSize::Large).As(textLv), Hint("/"), Hint().As(textLvMax)})
                       .Gap(4)
                       .Align(Anchor::Center),
                   Stat("前列", Number().As(textFront)), Stat("後列", Number().As(textBack))})
                  .Gap(4))
      .Width(340);
}

Node FormationEnhanceButtonView::Layout() {
  // The title is bound but left blank, since the popup writes it when it places the button; the
  // two prices come later through SetUI.
  return Button(Column({Label().Bold().Align(Anchor::Center).As(textTitle),
                        Row({Amount(Art::Coin(), Number().As(textNeedGold)), Icon(Glyph::Book, 24),
                             Number().As(textNeedItem)})
                            .Gap(10)
                            .Align(Anchor::Center)}),
                Hue::Gold)
      .Size(320, 104)
      .Opacity(1)
      .As(buttonEnhance);
}

Node FormationEnhancePop::Layout() {
  // The lambda is gone once Layout returns, so the tap handler keeps the count by value. A count
  // of 1 makes onClickEnhance check the single price, and the other count the price of several
  // steps.
  const auto enhance = [this](const char* title, int count, Ref<FormationEnhanceButtonView>& field) {
    return View<FormationEnhanceButtonView>()
        .As(field)
        .OnTap(Guard([this, count] { onClickEnhance(count); }))
        .Set<FormationEnhanceButtonView>(
            [title](FormationEnhanceButtonView& button) { button.textTitle->SetText(title); });
  };
  // The success rate is a group of its own, because it disappears together with the comparison
  // while the icon and name stay.
  const Node heading = Row({Image().Size(64, 64).As(ImageformationIcon),
                            Label().FontSize(TypeSize::Large).Bold().As(textFormationName).Grow(),
                            Stat("成功率", Number().As(textSuccesProbability)).Width(220).As(successRateGroup)})
                           .Gap(14)
                           .Align(Anchor::Center)
                           .Height(64);
  // The comparison and the result lie over each other, and setActiveStatusGroup shows one of them
  // at a time. The result starts hidden to match the idle state.
  const Node status = Stack({Stack({View<FormationStatusView>().At(Anchor::Left).As(currentFormationStatus),
                                    Icon(Glyph::Right, 44, Palette::Gold),
                                    View<FormationStatusView>().At(Anchor::Right).As(nextFormationStatus)})
                                 .As(statusDetailGroup),
                             View<FormationStatusView>().At(Anchor::Center).As(resultFormationStatus).Hidden()});
  // Holdings, hint and buttons form one group that startEnhance hides and endEnhance shows again.
  const Node idle = Column(
      {Row({Stat(Row({Picture(Art::Coin(), 28, 28), Caption("所持")}).Gap(6), Number().As(textHaveGold)).Width(320),
            Stat(Row({Image().Size(28, 28).As(imageItem), Caption("所持")}).Gap(6), Number().As(textHaveItem))
                .Width(320)})
           .Gap(24)
           .Align(Anchor::Center),
       Hint("強化に失敗しても、魔力とアイテムは消費されます。").Align(Anchor::Center),
       Row({enhance("1回強化", 1, buttonOneEnhance),
            enhance("5回強化", FormationModel::kContinuousSteps, buttonFiveEnhance)})
           .Gap(24)
           .Align(Anchor::Center)});
  // The heading and status remain visible during playback, with the verdicts, tap area and skip
  // button laid over them. These start hidden: onPlayEffect shows a verdict and then the tap area,
  // and playEffect decides on the skip button. The tap caption pulses between 0.4 and full
  // opacity, 0.6 seconds each way.
  return PopupBody(820, 490,
                   Stack({Column({heading, Node(status).Height(170), Node(idle).Gap(10).As(idleGroup)}).Gap(12),
                          Verdict("強化成功！", Palette::Gold).As(effectSuccess),
                          Verdict("強化失敗…", Palette::Blue).As(effectFailed),
                          Tappable({Caption("タップで次へ")
                                        .At(Anchor::Bottom, 0, 16)
                                        .Do(Fading(0.4f, 1, 0.6f, {.style = TweenStyle::PingPong}))})
                              .As(touchScreenObject)
                              .OnTap(this, &FormationEnhancePop::onClickTapAreaButton)
                              .Hidden(),
                          SmallButton("スキップ")
                              .At(Anchor::BottomRight)
                              .As(buttonSkip)
                              .OnTap(this, &FormationEnhancePop::onClickSkipButton)
                              .Hidden()}));
}

}  // namespace Lumo
