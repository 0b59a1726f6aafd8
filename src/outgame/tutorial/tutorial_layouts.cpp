#include "outgame/tutorial/tutorial_focus_particle.h"
#include "outgame/tutorial/tutorial_popup.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "screen/character/outgame_rich_spine_view.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr Color kDim = Palette::Veil;
constexpr float kBeyondScreen = 4000;
constexpr Vec2 kHelpPicture = {853, 480};
// The words at the foot of the screen stand above the footer, whose explanation line and buttons they would cover.
constexpr float kAboveFooter = kFooterHeight + 12;

// Dims and blocks everything beyond one side of the frame.
Node Shade(Vec2 side) {
  const bool isBeside = side.y == 0.5f;
  Node shade = Solid(kDim).Blocking();
  if (isBeside) return shade.Width(kBeyondScreen).Dock(side.x == 0 ? Edge::Left : Edge::Right, -kBeyondScreen);
  return shade.Size(2 * kBeyondScreen, kBeyondScreen).At(side, 0, side.y == 0 ? -kBeyondScreen : kBeyondScreen);
}

// Points down at its own origin.
Node Arrow() {
  const auto arrow = Art::Draw(
      72, 80,
      Art::Gradient("gold", "#fff0a8", "#f08c1c") +
          R"svg(<path d="M24 6h24v32h18L36 74 6 38h18z" fill="url(#gold)" stroke="#fff" stroke-width="5" stroke-linejoin="round"/>)svg");
  // Small and close, so that it fits between the buttons of a column, as between オート周回 and 挑戦 on the party
  // screen, at the height of the row of 消費AP, and beside a full-width list row without running off the screen: its
  // tip dips into the frame, and it reaches 50 units out at most.
  return Stack({Picture(arrow, 47, 52).Do(Moving({0, 16}, {0, 24}, 0.45f, {.style = TweenStyle::PingPong}))})
      .Size(0, 0);
}

}  // namespace

Node TutorialViewMessage::Layout() {
  // The hint sits on the parchment, where it covers none of the screen's own controls, in a band of its own below
  // the words, so that a long line does not run under it.
  constexpr float kHintBand = 28;
  return Stack({Parchment(Stack({Ink()
                                     .FontSize(TypeSize::Large)
                                     .Wrap()
                                     .Align(Anchor::Center)
                                     .Inset(0, 0, 0, kHintBand)
                                     .As(commentText)})),
                Tag("ルミ", Hue::Gold).Size(110, 36).At(Anchor::TopLeft, 28, 18),
                BlinkingHint("タップで次へ").At(Anchor::BottomRight, -34, 10).As(nextHint).Hidden()})
      .Size(900, 132 + kHintBand);
}

Node TutorialFocusParticle::Layout() {
  const TweenOptions leg = {
      .curve = Ease::Linear, .manual = true, .onFinished = Method(this, &TutorialFocusParticle::EndAnimParticle)};
  return Stack({Stack({Image(Art::Glow()).Tint(Palette::Gold).Additive(), Icon(Glyph::Sparkle, 28)})
                    .Size(64, 64)
                    .Do(Moving({}, {}, 1, leg))
                    .As(tweenParticle)
                    .As(objParticle)
                    .Hidden()});
}

Node TutorialViewManager::FocusFrame() {
  return Stack({Shade(Anchor::Left), Shade(Anchor::Right), Shade(Anchor::Top), Shade(Anchor::Bottom),
                Selection().Named("FocusGlow"), View<TutorialFocusParticle>(),
                Arrow().At(Anchor::Top).Named("GuideArrow").As(rectArrow)})
      .Named("Frame")
      .Size(100, 100)
      .As(rectFocus);
}

Node TutorialViewManager::Layout() {
  Node guide = Stack({View<OutgameRichSpineView>().As(spineView).Size(1000, 1000)})
                   .Size(0, 0)
                   .Do(Moving({-520, -110}, {-380, -110}, 0.25f, {.manual = true}))
                   .As(tweenChara)
                   .Hidden();
  Node overlay = Stack({
      Solid(kDim).Blocking().As(screenCover),
      Stack({FocusFrame()}).As(focusRoot).Hidden(),
      Stack({Image().Fitted(Fit::Cover).As(fullImage)}).As(fullImageRoot).Hidden(),
      Panel(Image().As(boardImage))
          .Size(kHelpPicture.x + 40, kHelpPicture.y + 40)
          .At(Anchor::Center, 0, 84)
          .As(boardImageRoot)
          .Hidden(),
      guide,
      Stack({View<TutorialViewMessage>().As(topMessage).At(Anchor::Top, 0, -40).Hidden(),
             View<TutorialViewMessage>().As(centerMessage).At(Anchor::Center).Hidden(),
             View<TutorialViewMessage>().As(bottomMessage).At(Anchor::Bottom, 0, kAboveFooter).Hidden()})
          .As(messageRoot),
      Tappable().Named("Next").OnTap(this, &TutorialViewManager::OnClick).As(screenButton).Hidden(),
  });
  Node help = Tappable({Solid(kDim), Panel(Image().As(imagePopup)).Size(1106, 640),
                        BlinkingHint("タップで閉じる").At(Anchor::Bottom, 0, 18)})
                  .Named("HelpImage")
                  .OnTap(this, &TutorialViewManager::OnClickPopupImage)
                  .Order(DrawOrder::kTutorial);
  return Stack({overlay.Named("Tutorial").As(tutorialRoot).Hidden(), help.As(popupRoot).Hidden()})
      .OnScreen(DrawOrder::kPopup - 1000);
}

Node TutorialPopup::Page(Shared<Sprite> picture) { return Picture(std::move(picture), kHelpPicture.x, kHelpPicture.y); }

Node TutorialPopup::Layout() {
  return PopupBody(
      1060, 0,
      Stack({Carousel(Row().As(transGrid)).As(center).Width(kHelpPicture.x),
             IconButton("Back", Glyph::Left).OnTap(this, &TutorialPopup::OnClickBack).At(Anchor::Left),
             IconButton("Next", Glyph::Right).OnTap(this, &TutorialPopup::OnClickNext).As(objRight).At(Anchor::Right),
             Closing(Button("OK", Hue::Gold)).As(objOk).At(Anchor::BottomRight)})
          .Height(kHelpPicture.y));
}

}  // namespace Lumo
