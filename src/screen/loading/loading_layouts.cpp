/*
 * Lays out the loading screen, one page of its picture carousel, and the overlay with tips. The
 * trees bind their changing parts to fields, through which the view code supplies pages, progress
 * and text. The arrows act on the carousel directly.
 */
#include "screen/loading/loading_tips_prefab.h"
#include "screen/loading/loading_view.h"
#include "screen/overlay/popup_mini_loading.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widget/pager.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The faint sparkle fills the page until a picture covers it, and the inset of 9 keeps the
// window's border in sight.
Node LoadingListPrefab::Layout() {
  return Stack({Icon(Glyph::Sparkle, 96, Palette::Caption.WithAlpha(0.25f)),
                Image().Fitted(Fit::Cover).Inset(9).As(imageBg)})
      .Size(960, 548)
      .Background(Art::Window());
}

Node LoadingView::Layout() {
  // Captures this and reads center at the tap, because the carousel is bound by the same tree that
  // holds the arrows.
  const auto arrow = [this](const char* name, Glyph glyph, void (CenterOnChild::*turn)()) {
    return Stack({IconButton(name, glyph, Hue::Blue, 64).OnTap(Guard([this, turn] { (*center.*turn)(); }))})
        .Size(64, 64)
        .Hidden();
  };
  // The page reaches 480 from the middle. An arrow 64 wide and centred at 540 spans 508 to 572,
  // which leaves 28 between them.
  return Stack({
      Solid(Palette::White).GradientDown(Color::Hex(0x232052), Palette::Night),
      Sparkles(),
      // The carousel is one page wide, so that no slice of the next page shows on a wide screen.
      Column({Stack({Carousel(Row().Gap(240).As(transListGrid)).Width(960).As(center),
                     arrow("PreviousPicture", Glyph::Left, &CenterOnChild::CenterOnBack)
                         .At(Anchor::Center, -540, 0)
                         .As(transArrowLeft),
                     arrow("NextPicture", Glyph::Right, &CenterOnChild::CenterOnNext)
                         .At(Anchor::Center, 540, 0)
                         .As(transArrowRight)})
                  .Height(548),
              PageDots().As(pager),
              Panel(Column({Row({Caption("ダウンロード中").FontSize(22).Grow(), Number("0.00%").As(textParecent)}),
                            Gauge(Hue::Blue).Height(22).As(sliderLoading)})
                        .Gap(6))
                  .Width(960)})
          .Gap(14)
          .Align(Anchor::Center),
  });
}

// The mask blocks input to what lies behind. Mask, panel and ribbon are bound one by one so that
// SetAccessUI can hide them and leave the spinner. The ribbon sits 164 from the middle, 4 past
// half the panel's 320, so it straddles the edge.
Node LoadingTipsPrefab::Layout() {
  return Stack({
      Solid(Palette::White).GradientDown(Color::Hex(0x232052), Palette::Night).Blocking().As(MaskImage),
      Panel(Column({Title().TextColor(Palette::Gold).As(textTitle), Divider(), Message().As(textComment).Grow()})
                .Gap(12)
                .Padding(24, 26, 24, 8))
          .Size(940, 320)
          .As(TipBgImage),
      Ribbon("TIPS").Width(240).At(Anchor::Center, 0, 164).As(TipImage),
      View<PopupMiniLoading>().As(loading),
  });
}

}  // namespace Lumo
