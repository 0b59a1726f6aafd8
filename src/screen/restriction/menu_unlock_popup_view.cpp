/*
 * Shows a window with one line for each newly opened menu, over a veil that blocks input.
 * Initialize fills the list and hides the view, OpenPopup shows it and starts its animations, and
 * OnClose plays them backwards before it reports the closing.
 */
#include "screen/restriction/menu_unlock_popup_view.h"

#include "base/format.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node MenuUnlockPopupView::Layout() {
  listElementPrefab = Label().FontSize(TypeSize::Large).Align(Anchor::Center).Height(42);
  Node window = Column({Ribbon("新しいメニューが開放されました").Width(600),
                        Well(Scroll(Column().Padding(40, 8).As(listParent))).Grow(),
                        PrimaryButton("OK").OnTap(this, &MenuUnlockPopupView::OnClose)})
                    .Gap(16)
                    .Padding(40, 30)
                    .Size(720, 480)
                    .Background(Art::Window());
  // The fade and the window's scaling are manual and join tweenAnimations, through which they are
  // started and reversed; the turning rays are left out.
  return Stack({Solid(Palette::Veil).Blocking(),
                Picture(Art::Rays(), 1100, 1100)
                    .Tint(Palette::Gold.WithAlpha(0.7f))
                    .Do(Turning(0, 360, 40, {.curve = Ease::Linear, .style = TweenStyle::Loop})),
                window.Do(Scaling(0.6f, 1, 0.25f, {.curve = Ease::OutBack, .manual = true})).As(tweenAnimations)})
      .Do(Fading(0, 1, 0.2f, {.manual = true}))
      .As(tweenAnimations);
}

void MenuUnlockPopupView::Initialize(const std::vector<ViewData>& notificationMenuDatas, Callback<> onClosed) {
  isClosing = false;
  onClosedPopup = std::move(onClosed);
  SetActive(false);
  for (const ViewData& menu : notificationMenuDatas)
    Instantiate<UiText>(listElementPrefab, listParent)->SetText(Format("・{0}", menu.MenuName));
}

void MenuUnlockPopupView::OpenPopup() {
  SetActive(true);
  for (const Ref<Tweener>& tween : tweenAnimations) tween->Restart();
}

void MenuUnlockPopupView::OnClose() {
  // Further taps while the animation runs backwards are ignored, so onClosedPopup is scheduled
  // once until Initialize resets the flag.
  if (!std::exchange(isClosing, true)) CloseAnimation(onClosedPopup);
}

void MenuUnlockPopupView::CloseAnimation(Callback<> onFinishedAnimation) {
  float longest = 0;
  for (const Ref<Tweener>& tween : tweenAnimations) {
    tween->PlayReverse();
    longest = std::max(longest, tween->duration);
  }
  // With durations of 0.2 and 0.25 seconds the callback waits 0.25, so neither animation is cut
  // short.
  CallAfter(longest, std::move(onFinishedAnimation));
}

}  // namespace Lumo
