/*
 * Builds the node tree of the card detail popup and binds its parts to the members that the view's
 * other methods drive. From back to front come the backdrop, the pager, the arrows, the dots and
 * the hidden zoom cover, which closes on a tap.
 */
#include "screen/popup/popup_card_detail_view.h"

#include "engine/ui/ui_scroll.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node PopupCardDetailView::Layout() {
  constexpr float fBigIconAnimDuration = 0.25f;
  // Manual tweens wait for a Restart, which comes from SetUI, PlayBgFadein or Zoom.
  const TweenOptions manual = {.manual = true, .ignoreTimeScale = true};
  // Both arrows and the row of dots are bound to the same list, objListActive, so SetUI can hide
  // them together when there is a single page.
  const auto arrow = [this](const char* name, void (CenterOnChild::*turn)()) {
    return Stack({IconButton(name, Glyph::Right).OnTap(Guard([this, turn] { (*center.*turn)(); }))})
        .Size(56, 56)
        .As(objListActive);
  };
  // Kept as a template outside the tree; SetUI instantiates it for every page after the first.
  objIconOff = Picture(Art::Disc(), 12, 12).Tint(Palette::Muted);
  return Stack({
      Solid(Palette::Night.WithAlpha(0.92f)).Blocking().Do(Fading(0, 0.92f, 0.15f, manual)).As(bgFadeInTween),
      Stack({Carousel(Row().As(transGrid)).Width(kPageWidth).As(center).As(scroll)})
          .Do(Moving({0, -40}, {}, 0.2f, manual))
          .As(tweenPosBack),
      arrow("PreviousCard", &CenterOnChild::CenterOnBack).At(Anchor::Left, 6, 0).As(transArrowLeft),
      arrow("NextCard", &CenterOnChild::CenterOnNext).At(Anchor::Right, -6, 0).As(transArrowRight),
      Row({Picture(Art::Disc(), 16, 16).Tint(Palette::Gold).As(transAcitveIcon)})
          .Gap(10)
          .At(Anchor::Bottom, 0, 8)
          .As(transGridPager)
          .As(objListActive),
      Stack({Solid(Palette::Night), Stack()
                                        .At(Anchor::Center)
                                        .As(transBigIconAnim)
                                        .Do(Moving({}, {}, fBigIconAnimDuration, manual))
                                        .As(bigIconMove)
                                        .Do(Scaling(1.15f, 1, fBigIconAnimDuration, manual))
                                        .As(bigIconScale)})
          .Named("Zoom")
          .OnTap(Guard([this] { SetActiveBigIcon(false); }))
          .As(transBigIconCover)
          .Hidden(),
  });
}

}  // namespace Lumo
