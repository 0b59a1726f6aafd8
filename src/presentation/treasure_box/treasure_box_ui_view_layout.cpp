// The overlay of the treasure-door presentation, above the treasure-box screen.
#include "engine/ui/controls.h"
#include "presentation/draw/draw_look.h"
#include "presentation/treasure_box/treasure_box_ui_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// Each As call fills a field that the view's other methods work through, so dropping one leaves
// that field unset. Some nodes fill two: the fade image is both fadeScreen, which is faded and
// catches touches, and fadeImage, which is coloured.
Node TreasureBoxUIView::Layout() {
  // OnChangeHpGauge rewrites this number whenever the gauge below it reports a new value.
  const Node hp = Column({Row({Caption("扉のHP"), Spacer(), Number().As(textHpGauge)}).Height(30),
                          Gauge(Hue::Red, 1).As(sliderHpGauge)})
                      .Gap(4)
                      .Width(460);
  const Node titles =
      Column({Title().Align(Anchor::Left).As(textMainTitle), Label().As(textSubTitle)}).Gap(2).Width(400);
  // The fixed widths come to 400 + 460 + 150 = 1010 before gaps and padding. The spacer takes what
  // is left, which holds the titles to the left and the gauge and count to the right.
  const Node top =
      Panel(Row({titles, Spacer(), hp,
                 Row({Icon(Glyph::Target, 30, Palette::Gold), Number().As(textItemCount)}).Gap(6).Width(150)})
                .Gap(20)
                .Padding(16, 12))
          .Height(112)
          .Dock(Edge::Top, 8)
          .Inset(96, 0, 24, 0);
  // The fade image stands beside viewRoot, not inside it, so SetActiveUI fades the controls
  // without touching the cover. ScreenTap comes first in the inner stack, so that the buttons
  // after it lie above it and keep their own taps. The two touch prompts share one place and start
  // hidden; SetTapScreenImage and SetNextPrompt do not know of each other, so the caller shows one
  // at a time.
  return Stack({Stack({Stack().Inset().OnTap(this, &TreasureBoxUIView::OnClickTap).Named("ScreenTap").As(buttonScreen),
                       Column({Row({Spacer().Width(84), Node(top).Grow()}).Height(112), Spacer()}).Inset(12, 10, 24, 0),
                       IconButton("Back", Glyph::Back, Hue::Red)
                           .At(Anchor::TopLeft, 20, -26)
                           .OnTap(this, &TreasureBoxUIView::OnClickBackButton)
                           .As(buttonBack),
                       // See-through while it cannot be used, as other buttons are.
                       Stack({Button(Glyph::Fast, "スキップ", Hue::Dark)
                                  .OnTap(this, &TreasureBoxUIView::OnClickSkip)
                                  .As(skipButton)})
                           .With<UiGroup>()
                           .As(skipGroup)
                           .Size(170, 60)
                           .At(Anchor::BottomLeft, 24, 24)
                           .As(buttonSkip),
                       Button(Label("次へ").Align(Anchor::Center).As(textButtonNext), Hue::Gold)
                           .Named("Next")
                           .Width(220)
                           .At(Anchor::BottomRight, -24, 24)
                           .OnTap(this, &TreasureBoxUIView::OnClickTap)
                           .As(buttonNext),
                       DrawLook::TouchPrompt("画面をタップして扉を叩こう")
                           .At(Anchor::Bottom, 0, 110)
                           .As(objTapScreenImage)
                           .Hidden(),
                       DrawLook::TouchPrompt("").At(Anchor::Bottom, 0, 110).As(textNextPrompt).Hidden()})
                    .Inset()
                    .As(viewRoot),
                Image().Tint(Palette::Black).Inset().As(fadeScreen).As(fadeImage)})
      .OnScreen(DrawLook::kOrder);
}

}  // namespace Lumo
