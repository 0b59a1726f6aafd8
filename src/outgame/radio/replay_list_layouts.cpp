/*
 * Builds the widget trees of the two carousels, their items and the info panel. Each As() ties a
 * widget to a member, and the views' other methods use those members without testing them, so a
 * tree must be built before SetUI or MakeList runs, and a binding dropped here breaks them. Taps
 * go from the widgets straight to the OnClick methods.
 */
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/radio/replay_list_views.h"
#include "screen/scroll/center_on_child.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The press area keeps its 520 by 360 while ChangeScale resizes only the inner panel, so the
// spacing in the row stays the same as items grow and shrink. The press has no cue because
// OnClickItem plays the sound itself.
Node ChapterListItem::Layout() {
  return Pressable(
             Stack({Panel(Column({Image().Size(480, 270).As(image), Label().Bold().Align(Anchor::Center).As(textName)})
                              .Gap(8))
                        .Padding(14)
                        .As(scaledRect)}),
             UiSound::Cue::None)
      .Size(520, 360)
      .OnTap(this, &ChapterListItem::OnClick);
}

Node ChapterCarouselView::Layout() {
  // The side is captured by value since the tap comes long after this helper has returned; the
  // field is a reference because it is bound during the call.
  const auto arrow = [this](const char* name, Glyph glyph, Vec2 anchor, Ref<SceneObject>& field, bool isLeft) {
    return IconButton(name, glyph, Hue::Gold).At(anchor).Order(100).As(field).OnTap(Guard([this, isLeft] {
      isLeft ? OnClickArrowLeft() : OnClickArrowRight();
    }));
  };
  // The gap of -60 makes neighbours overlap: items 520 wide stand 460 apart, which is why OnFrame
  // has to sort them. The small empty stack is the mark they measure their distance from.
  return Stack({Carousel(Row().Gap(-60).As(transGrid)).As(centerOn), Stack().Size(4, 4).As(transCenterTarget),
                arrow("Previous", Glyph::Left, Anchor::Left, transArrowLeft, true),
                arrow("Next", Glyph::Right, Anchor::Right, transArrowRight, false),
                Ribbon().As(textName).Width(560).At(Anchor::Bottom, 0, -10).As(objNameBlock).Order(100),
                Message("視聴できるムービーはありません。").As(objNoneList).Hidden()});
}

Node SceneListRow::Layout() {
  return Pressable(
             Panel(Column({Image().Size(200, 112).As(icon), Label().Bold().Align(Anchor::Center).As(textShortName)})
                       .Gap(6))
                 .Padding(10),
             UiSound::Cue::None)
      .Size(230, 180)
      .OnTap(this, &SceneListRow::OnClick);
}

Node SceneInfoPanel::Layout() {
  // The large picture is a banner that says what the episode or the movie is about.
  return Panel(Row({Image().Size(594, 198).As(imageDetail),
                    Column({Label().FontSize(TypeSize::Large).Bold().Wrap().As(textTitle), Small().As(textClose)})
                        .Gap(10)
                        .Grow()})
                   .Gap(18))
      .Padding(16)
      .Height(240);
}

Node SceneCarouselView::Layout() {
  // The arrows sit inside the block bound to objScrollBlock, so MakeList hides them together with
  // the strip in one call.
  const Node carousel = Stack({Carousel(Row().Gap(16).As(transGrid)).As(centerOn),
                               IconButton("Previous", Glyph::Left, Hue::Gold)
                                   .At(Anchor::Left)
                                   .Order(100)
                                   .As(transArrowLeft)
                                   .OnTap(this, &SceneCarouselView::OnClickArrowLeft),
                               IconButton("Next", Glyph::Right, Hue::Gold)
                                   .At(Anchor::Right)
                                   .Order(100)
                                   .As(transArrowRight)
                                   .OnTap(this, &SceneCarouselView::OnClickArrowRight)})
                            .Height(200)
                            .As(objScrollBlock);
  // Which of the two buttons shows depends on the centred row: MakeList turns both off and
  // OnFinishedCenter turns on those that apply.
  const Node buttons =
      Row({PrimaryButton("再生").Named("Play").As(btnPlay).OnTap(this, &SceneCarouselView::OnClickJudgement),
           Button(Glyph::Film, "高画質で再生", Hue::Gold)
               .Named("High")
               .Width(260)
               .As(btnHigh)
               .OnTap(this, &SceneCarouselView::OnClickHighResolutionButton)})
          .Gap(24)
          .Align(Anchor::Center)
          .Height(64);
  return Stack({Column({View<SceneInfoPanel>().As(infoView), carousel, buttons}).Gap(12),
                Message("視聴できるムービーはありません。").As(objNoneList).Hidden()});
}

}  // namespace Lumo
