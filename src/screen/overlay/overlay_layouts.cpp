#include "engine/render/particles.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/fade.h"
#include "screen/overlay/filter_manager.h"
#include "screen/overlay/popup_mini_loading.h"
#include "screen/overlay/touch_effect_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node FilterManager::Layout() {
  return Stack({Stack().Named("Mask").Blocking().As(maskImage).Hidden(), View<PopupMiniLoading>().As(miniLoading)})
      .OnScreen(DrawOrder::kFilter);
}

Node PopupMiniLoading::Layout() {
  return Stack({
      Solid(Palette::Night).Named("Cover").Blocking().As(objMiniLoadingCover).Hidden(),
      Stack({Stack({Image(Art::Glow()).Tint(Palette::Night).Inset(-36), Spinner(64)})
                 .Size(64, 64)
                 .At(Anchor::BottomRight, -48, 72)})
          .Named("Spinner")
          .Blocking()
          .As(objMiniLoading)
          .Hidden(),
  });
}

Node Fade::Layout() { return Stack({View<FadeImage>().As(fade)}).OnScreen(DrawOrder::kHeader - 1); }

Node AlertMessageManager::Layout() {
  // Over the footer's explanation line, which a toast that fits there stands in for a moment, clear of the footer's
  // buttons and of the screen's own; on a screen without a footer, or for a toast too large for its line, above the
  // footer's place, or in the upper third when the touch that brought the toast was at that height. Older toasts
  // climb above the newest. Toasts take no touch: what they lie over still works.
  using Footer = HeaderFooterController;
  constexpr float kLineMiddle = (Footer::kFooterLineLeft - Footer::kFooterLineRight) / 2;
  return Stack({Stack().Named("Toasts").Size(0, 0).At(Anchor::Top, 0, -232).As(upperGrid).As(transGrid),
                Stack().Named("LowerToasts").Size(0, 0).At(Anchor::Bottom, 0, 110).As(lowerGrid),
                Stack()
                    .Named("FooterToasts")
                    .Size(0, 0)
                    .At(Anchor::Bottom, kLineMiddle, kFooterHeight / 2)
                    .As(footerGrid)})
      .OnScreen(DrawOrder::kToast);
}

Node AlertMessageManagerPrefab::Layout() {
  return Row({Label().Align(Anchor::Center).As(textComment)})
      .Padding(40, 8)
      .Background(Art::Panel())
      .At(Anchor::Center)
      .Do(Fading(0, 1, 2.8f,
                 {.curve = {{0, 0}, {0.05f, 1}, {0.88f, 1}, {1, 0}},
                  .manual = true,
                  .ignoreTimeScale = true,
                  .onFinished = Method(this, &AlertMessageManagerPrefab::EndAnim)}))
      .As(tweenAlpha)
      .Do(Moving({0, -24}, {}, 0.2f, {.manual = true, .ignoreTimeScale = true}))
      .As(tweenPosition);
}

Node TouchEffectView::Layout() {
  return Stack({Stack()
                    .Size(12, 12)
                    .With<Particles>([](Particles& sparks) {
                      sparks.playOnEnable = false;
                      // A tap on the pause popup sparkles and fades as any other.
                      sparks.isUnscaledTime = true;
                      sparks.style = {.sprite = Art::Icon(Glyph::Sparkle),
                                      .rate = 14,
                                      .burst = 8,
                                      .duration = 600,
                                      .life = {0.25f, 0.45f},
                                      .speed = {40, 130},
                                      .size = {12, 26},
                                      .startColor = Palette::Gold};
                    })
                    .As(transListEff)})
      .OnScreen(DrawOrder::kToast + 1);
}

}  // namespace Lumo
