/*
 * Builds the node trees of the three still-picture popups and of the day cell that fills their
 * grid. Sheet makes the common frame, and the three Layout methods hand it a heading, a footing
 * and any popups of their own; two of them also set a flag that orders the fade and the slide. As
 * stores the built parts in the Refs that the other methods work on. The tweens are manual, so
 * they rest until code plays them, and their onFinished callbacks carry the sequence on.
 */
#include "outgame/login_bonus/help_box_popup.h"
#include "outgame/login_bonus/still_login_bonus_popups.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kGridWidth = 800;
constexpr float kGridGap = 4;

}  // namespace

// The box gets the scaled size as well, so the row reserves the room in which the icon is drawn:
// at 0.7 it is 0.7 of kIconSize each way.
Node LogInItemListPrefab::IconHolder(float scale) {
  return Stack({IconSlot().Scale(scale)}).Size(kIconSize * scale, kIconSize * scale);
}

Node LogInItemListPrefab::Layout() {
  // The stamp shrinks from triple size while it fades in, both in 0.2 s. One node holds two tweens
  // here, so Set picks each by its type, and the scaling alone reports the end through
  // OnEndedAnimation.
  const Node stamp = Icon(Glyph::Check, 56, Palette::Red)
                         .At(Anchor::Center, 0, -10)
                         .Do(Scaling(3, 1, 0.2f, {.manual = true, .onFinished = Guard([this] { OnEndedAnimation(); })}))
                         .Do(Fading(0, 1, 0.2f, {.manual = true}))
                         .Set<TweenScale>([this](TweenScale& tween) { tweenGetScale = &tween; })
                         .Set<TweenAlpha>([this](TweenAlpha& tween) { tweenGetAlpha = &tween; });
  // The curve returns to 0, so the cell ends at its own size: 1 at the start, 1.2 after 0.15 s, 1
  // again after 0.3 s.
  const AnimationCurve bounce = {{0, 0}, {0.5f, 1}, {1, 0}};
  return Stack({Image(Art::Cell()),
                Column({Caption().Align(Anchor::Center).As(textDays),
                        Row().Gap(2).Align(Anchor::Center).As(objItem).Grow()})
                    .Padding(4),
                stamp})
      .Do(Scaling(1, 1.2f, 0.3f,
                  {.curve = bounce, .manual = true, .onFinished = Method(this, &LogInItemListPrefab::PlayAnimGetIcon)}))
      .As(tweenScale);
}

void StillLoginBonusPopup::ArrangeGrid(Vec2 cell) {
  for (const Ref<SceneObject>& old : transGrid->Children()) old->DestroyNow();
  // As many columns as fit the width with their gaps: cells 180 wide give 800 / 184 = 4.35, so 4
  // columns.
  Instantiate(ui::Grid(ToInt(kGridWidth / (cell.x + kGridGap)), cell).Gap(kGridGap).Align(Anchor::Center), transGrid);
}

Node StillLoginBonusPopup::Sheet(Node heading, Node footing, std::vector<Node> popups) {
  const Node block =
      Column({heading.Height(110), Panel(Stack().As(transGrid)).Grow(), std::move(footing),
              Small("※zarはプレゼントボックスを通らず、直接お届けします。").Align(Anchor::Center).As(objDirectPresent)})
          .Gap(6);
  // The character's slide has no callback: it takes the same 0.3 s as the block's, whose end
  // stands for both.
  return Stack({
      Tappable().Named("Close").OnTap(this, &StillLoginBonusPopup::OnClickClose),
      Image()
          .Fitted(Fit::Cover)
          .As(imgBg)
          .Do(Fading(0, 1, 0.3f, {.manual = true, .onFinished = Method(this, &StillLoginBonusPopup::EndAnimAlpha)}))
          .As(tweenAlphaBg),
      Image()
          .As(imgCharacter)
          .Size(570, 760)
          .Do(Moving({-1300, -60}, {-440, -60}, 0.3f, {.manual = true}))
          .As(tweenPosition),
      Stack({block})
          .Size(kGridWidth + 40, 700)
          .Do(Moving({1500, 0}, {220, 0}, 0.3f,
                     {.manual = true, .onFinished = Method(this, &StillLoginBonusPopup::EndAnimPosition)}))
          .As(tweenPositionBlock),
      BlinkingHint("タップで閉じる").At(Anchor::BottomRight, -40, 20),
      Stack(std::move(popups)).Hidden(),
  });
}

Node NormalLoginBonusPopup::Layout() {
  entersWithFade = false;
  return Sheet(Stack({Image().As(imgEventTitle), Centered(Ribbon("ログインボーナス")).As(objNormalTitle),
                      Centered(Ribbon("初心者ログインボーナス")).As(objBeginnerTitle)}),
               nullptr, {View<HelpBoxPopup>().As(objHelpBoxPopup)});
}

Node BeginnerLoginBonusPopup::Layout() {
  return Sheet(Stack({Centered(Ribbon("おかえりなさいボーナス")).As(objComeBackTitle),
                      Centered(Ribbon("旅立ちボーナス")).As(objStartUpTitle)}),
               Centered(Button("報酬一覧").OnTap(this, &BeginnerLoginBonusPopup::OnClickListButton)),
               {PopupBody(640, 520, Scroll(Paragraph().As(textList)), {CloseButton()}).As(objListPopup)});
}

Node SpecialLoginBonusPopup::Layout() {
  leavesWithFade = true;
  const Node featured = Panel(Row({Image().As(imgAppeal).Size(200, 112), Label().As(textSpecialPostDay).Grow(),
                                   IconSlot().As(transSpecialBonus)})
                                  .Gap(16));
  // featured is const, so As is applied to a copy of it.
  return Sheet(Column({Image().As(imgTitle).Height(84), Small().Align(Anchor::Center).As(textDate)}),
               Node(featured).As(objSpecialBanner));
}

}  // namespace Lumo
