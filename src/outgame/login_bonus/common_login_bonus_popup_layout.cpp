/*
 * Builds the node trees of the login bonus popup, its calendar page, its day cell and the help
 * box, and binds the built parts to the members that the components work with. The popup's tweens
 * are manual, so they wait until they are played. The end of the background's fade calls
 * EndAnimAlpha and the end of the calendar's slide calls EndAnimPosition, which is how the
 * sequence moves from step to step. In each day cell an animator event reports the stamp's end as
 * OnEndedAnimation.
 */
#include "engine/animation/animator.h"
#include "outgame/login_bonus/common_login_bonus_popup.h"
#include "outgame/login_bonus/help_box_popup.h"
#include "screen/character/lip_sync.h"
#include "screen/widget/page_switching.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node HelpBoxPopup::Layout() {
  return PopupBody(640, 0,
                   Column({Centered(IconSlot().As(objItemIcon)), Message().As(textContents)}).Gap(16).Padding(16),
                   {Closing(PrimaryButton("OK"))});
}

Node CommonLoginBonusPopupItem::Layout() {
  AnimatorGraph graph;
  // The stamp is invisible in Waiting. In the 0.5 second stamp clip it fades in by 0.15 while it
  // shrinks from three times its size, dips to 0.9 at 0.25 and settles at 1 by 0.35. The end state
  // holds that pose and fires "End" at its time 0, so a jump straight into it reports the end just
  // as playing through does.
  graph.State("Waiting", AnimationClip().Alpha("Stamp", {{0, 0}}))
      .State(stampStartStateName, AnimationClip(0.5f)
                                      .Alpha("Stamp", {{0, 0}, {0.15f, 1}})
                                      .Scale("Stamp", {{0, 3}, {0.25f, 0.9f, Ease::InQuad}, {0.35f, 1}}))
      .Then(stampEndStateName)
      .State(stampEndStateName, AnimationClip(0.1f).Alpha("Stamp", {{0, 1}}).Scale("Stamp", {{0, 1}}).Event(0, "End"));
  // The clips above find this node by the name "Stamp", so the name and their tracks must change
  // together.
  const Node stamp = Stack({Image(Art::Ring()).Tint(Palette::Red),
                            Label("GET").Bold().TextColor(Palette::Red).Outline(Palette::White).Align(Anchor::Center)})
                         .Named("Stamp")
                         .Opacity(1)
                         .Size(76, 76)
                         .Rotation(14)
                         .At(Anchor::TopRight, 2, -26)
                         .As(imgGetStamp);
  // The veil and the selection frame come after the picture and the labels, and the stamp comes
  // last, so each lies over what it marks. The attribute and the stars share one parent, so a
  // single switch covers both.
  return Stack({
                   Image(Art::Cell()),
                   Caption().Align(Anchor::Center).As(labelDays).Height(30).Dock(Edge::Top, 8),
                   Stack({Image().As(imgIcon),
                          Stack({Image().As(imgAttribute).Size(30, 30).At(Anchor::TopLeft, -6, 6),
                                 Stars(Art::kMaxRarity, 18, &imgRareIcons).At(Anchor::Bottom, 0, -4)})
                              .As(cardInfoParent)})
                       .Size(100, 100),
                   Label().Bold().Align(Anchor::Center).As(labelItemCount).Height(30).Dock(Edge::Bottom, 8),
                   Image(Art::Rounded()).Tint(Palette::Veil.WithAlpha(0.5f)).As(imgGetBg),
                   Selection().As(imgEffect),
                   stamp,
               })
      .Do(Animating(graph, {{"End", Guard([this] { OnEndedAnimation(); })}}))
      .As(stampAnimator);
}

Node CommonLoginBonusPopupPage::Layout() {
  // Seven cells, four to a row, make rows of 4 and 3. Two rows of 180 and the gap of 12 come to
  // 372, the height that the popup gives to "Pages", so a change here needs one there.
  return Grid(4, {160, 180}, Repeat(pageInDays, [this](int) { return View<CommonLoginBonusPopupItem>().As(Items); }))
      .Gap(12)
      .Align(Anchor::Top);
}

Node CommonLoginBonusPopup::Layout() {
  // The callback may be null: the content's fade passes none, as the slide that runs with it
  // already reports the end.
  const auto fading = [](Callback<> onFinished) {
    return Fading(0, 1, 0.3f, {.manual = true, .onFinished = std::move(onFinished)});
  };
  const Node calendar =
      Column(
          {
              Image().As(imgTitle).Height(124),
              Panel(Column({ToggleGroup(Row().Gap(6)).Named("Weeks").Height(48), Stack().Named("Pages").Height(372)})
                        .Gap(8))
                  .With<CommonPageView>([](CommonPageView& pages) {
                    pages.pageObject = View<CommonLoginBonusPopupPage>();
                    pages.buttonObject = Tab("").With<CommonPageButton>().Width(140);
                    // Both parents are looked up by the names given in the panel above, so a
                    // renamed node would no longer be found.
                    pages.pageParent = pages.Object()->FindDescendant("Pages");
                    pages.buttonParent = pages.Object()->FindDescendant("Weeks");
                  })
                  .As(pageView),
              Small("※zarはプレゼントボックスを通らず、直接お届けします。").Align(Anchor::Center).As(objDirectPresent),
          })
          .Gap(6)
          .Align(Anchor::Center);
  // The slide and the content's fade are collected in the same list and so play together, while
  // the background's fade has its own list and can run first. The slide sits on an inner stack, so
  // its way from 500 to 0 leaves the calendar's place at 260 alone.
  return Stack({
                   Tappable().Named("Close").OnTap(this, &CommonLoginBonusPopup::OnClickClose).As(screenButton),
                   Stack({Solid(Palette::Night), Image().Fitted(Fit::Cover).As(imgBg), Sparkles()})
                       .Opacity(0)
                       .Do(fading(Method(this, &CommonLoginBonusPopup::EndAnimAlpha)))
                       .As(tweenBg.tweens),
                   View<OutgameRichSpineView>()
                       .With<OutgameRichSpineTextLipSync>()
                       .As(imgCharacter)
                       .As(textLipSync)
                       .Size(1000, 1000)
                       .At(Anchor::Center, -400, -100),
                   Stack({Parchment(Ink().Wrap().Align(Anchor::Center).As(textCharacter))
                              .Size(460, 116)
                              .At(Anchor::Center, -400, -270),
                          Stack({Stack({calendar})
                                     .Do(Moving({500, 0}, {}, 0.3f,
                                                {.manual = true,
                                                 .onFinished = Method(this, &CommonLoginBonusPopup::EndAnimPosition)}))
                                     .As(tweenContent.tweens)})
                              .Size(740, 700)
                              .At(Anchor::Center, 260, 0),
                          BlinkingHint("タップで閉じる").At(Anchor::BottomRight, -40, 20)})
                       .Opacity(0)
                       .Do(fading(nullptr))
                       .As(tweenContent.tweens),
                   Stack({View<HelpBoxPopup>().As(objHelpBoxPopup)}).Hidden(),
               })
      .Blocking();
}

}  // namespace Lumo
