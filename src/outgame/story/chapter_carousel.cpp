/*
 * Shows cards in a row or column that snaps to one of them, with the centred card enlarged and in
 * front. The layout is built once, MakeList then fills it, and SetUICenterTarget picks the
 * starting card. The position lives in centerOpen->iTargetNo, which decides the arrows, the index
 * given to onCentered and whether a tap counts as a choice.
 */
#include "outgame/story/chapter_carousel.h"

#include "base/seq.h"
#include "outgame/quest/parts/quest_widgets.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node ChapterCarousel::Horizontal(float cardSpacing) { return Of(false, cardSpacing); }

Node ChapterCarousel::Vertical(float cardSpacing) { return Of(true, cardSpacing); }

Node ChapterCarousel::Of(bool isVertical, float cardSpacing) {
  return View<ChapterCarousel>().Set<ChapterCarousel>([=](ChapterCarousel& carousel) {
    // Both values are set before Parts runs, since it picks the layout by isVertical.
    carousel.isVertical = isVertical;
    carousel.fScaleSide = cardSpacing;
    Instantiate(carousel.Parts(), carousel.Object());
  });
}

Node ChapterCarousel::Parts() {
  const Callback<> back = Guard([this] { centerOpen->CenterOnBack(); }),
                   next = Guard([this] { centerOpen->CenterOnNext(); });
  if (!isVertical) {
    return Stack({Carousel(Row().As(transGrid)).As(centerOpen), CarouselArrow(Edge::Left, back).As(objScrollAllowLeft),
                  CarouselArrow(Edge::Right, next).As(objScrollAllowRight)});
  }
  // The left and right arrow members serve here as up and down, so OnFinishedCenter handles both
  // directions alike.
  return Stack(
      {VerticalCarousel(Column().As(transGrid)).As(centerOpen),
       IconButton("Previous", Glyph::Up, Hue::Gold).OnTap(back).At(Anchor::Right, 0, 40).As(objScrollAllowLeft),
       IconButton("Next", Glyph::Down, Hue::Gold).OnTap(next).At(Anchor::Right, 0, -40).As(objScrollAllowRight)});
}

std::vector<Ref<SceneObject>> ChapterCarousel::MakeList(const std::vector<Node>& cards) {
  // Destroyed at once, so that the old cards are gone before ReInit runs.
  for (const Ref<SceneObject>& child : transGrid->Children()) child->DestroyNow();
  listPrefabOpen.clear();
  for (int index = 0; index < seq::Size(cards); ++index) {
    Node slot =
        Stack({Pressable(cards[index]).OnTap(Guard([this, index] { OnClickChapter(index); }))}).As(listPrefabOpen);
    // The outer stack keeps a fixed size while OnFrame scales the slot inside it, so the spacing
    // stays even.
    Instantiate(isVertical ? Stack({slot}).Height(fScaleSide) : Stack({slot}).Width(fScaleSide), transGrid);
  }
  centerOpen->ReInit();
  centerOpen->onFinished = Method(this, &ChapterCarousel::OnFinishedCenter);
  return listPrefabOpen;
}

void ChapterCarousel::SetUICenterTarget(int index) {
  // A negative index, such as -1 from a failed search, selects the first card.
  centerOpen->CenterOnNoAnim(std::max(index, 0));
  OnFinishedCenter();
}

void ChapterCarousel::OnFinishedCenter() {
  ShowCarouselArrows(objScrollAllowLeft, objScrollAllowRight, centerOpen->iTargetNo, seq::Size(listPrefabOpen));
  if (!listPrefabOpen.empty()) onCentered(centerOpen->iTargetNo);
}

void ChapterCarousel::OnClickChapter(int index) {
  // A tap on a side card only brings it to the centre; tapping the centred one chooses it.
  index == centerOpen->iTargetNo ? onChosen(index) : centerOpen->CenterOn(index);
}

// The nearer to the centre, the larger and the further in front.
void ChapterCarousel::OnFrame() {
  for (const Ref<SceneObject>& card : listPrefabOpen) {
    const Vec3 offset = Object()->WorldToLocal(card->WorldPosition()) - Vec3::From(Object()->LocalRect().Center());
    // Distance in card spacings, so fScaleSide must not be 0. With a spacing of 300, a card 150
    // away is at 0.5 and gets a scale halfway between the two limits; from 300 on it has
    // fScaleMin.
    const float steps = std::abs(isVertical ? offset.y : offset.x) / fScaleSide;
    const float scale = fScaleMin + (fScaleMax - fScaleMin) * std::max(0.f, 1 - steps);
    card->SetLocalScale({scale, scale, 1});
    card->sortingOrder = std::max(0, sortingOrderFrontmost - RoundToInt(steps));
  }
}

}  // namespace Lumo
