/*
 * Builds the cards, marks and arrows that quest layouts put together, and switches the arrows as a
 * carousel moves. The builders bind nodes to references or lists that the caller owns.
 */
#include "outgame/quest/parts/quest_widgets.h"

#include "engine/animation/tweener.h"

namespace Lumo {

namespace ui {

Node Postcard(Ref<UiImage>& picture) {
  return Stack(
      {Image(Art::Panel()), Stack({Image().Fitted(Fit::Cover).As(picture),
                                   Solid(Palette::Night)
                                       .GradientDown(Palette::White.WithAlpha(0), Palette::White.WithAlpha(0.92f))
                                       .Span({0, 0}, {1, 0.55f})})
                                .Inset(7)
                                .Clip()});
}

Node TitledPostcard(Ref<UiImage>& picture, Ref<UiText>& title, Ref<UiText>& explanation, std::vector<Node> marks) {
  std::vector<Node> layers = {
      Postcard(picture),
      Column({Title().FontSize(TypeSize::Large).Align(Anchor::Left).As(title), Caption().As(explanation)})
          .Padding(22, 10)
          .Dock(Edge::Bottom)};
  // The marks are added last, so they lie over both picture and title.
  for (Node& mark : marks) layers.push_back(std::move(mark));
  return Stack(std::move(layers));
}

Node ClearMark() { return Tag("CLEAR", Hue::Green).At(Anchor::TopRight, -12, -12); }

// Adds one frame and one light per call, so equal indices belong to the same part. The blink is
// manual: it waits until its tweener is started.
Node PartMark(std::vector<Ref<SceneObject>>& frames, std::vector<Ref<Tweener>>& lights) {
  return Stack({Image(Art::Disc()).Tint(Palette::Night),
                Image(Art::Disc())
                    .Tint(Palette::Gold)
                    .Inset(3)
                    .Do(Fading(1, 0.2f, 0.6f, {.style = TweenStyle::PingPong, .manual = true}))
                    .As(lights)})
      .Size(20, 20)
      .As(frames);
}

Node CarouselArrow(Edge side, Callback<> onTap) {
  const bool isLeft = side == Edge::Left;
  return Stack({IconButton(isLeft ? "Previous" : "Next", isLeft ? Glyph::Left : Glyph::Right, Hue::Gold)
                    .OnTap(std::move(onTap))})
      .Size(56, 56)
      .At(isLeft ? Anchor::Left : Anchor::Right)
      .Order(60);
}

}  // namespace ui

void ShowCarouselArrows(const Ref<SceneObject>& left, const Ref<SceneObject>& right, int centerIndex, int count) {
  // With three cards, index 0 shows only the right arrow, 1 both and 2 only the left. An empty
  // carousel at index 0 shows neither.
  left->SetActive(count > 0 && centerIndex > 0);
  right->SetActive(centerIndex + 1 < count);
}

}  // namespace Lumo
