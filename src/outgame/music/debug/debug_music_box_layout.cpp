/*
 * Builds the node trees of the debug screen: the grid of memories on the left, and on the right
 * the chosen one's fields, two check boxes and the card. The controller's tree holds the main
 * view, and that view's tree holds the card. Pieces that change later are bound to Ref members
 * with As, which is how other code reaches them.
 */
#include "engine/ui/controls.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "outgame/music/debug/debug_music_box_controller.h"
#include "screen/item/item_common_element_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Sizes both the cell and the grid's slots, so the two cannot drift apart. Five columns with gaps
// of 6 take 5 * 104 + 4 * 6 = 544.
constexpr Vec2 kListCell = {104, 104};

// The value comes by reference because As binds the new text to the caller's own member. Long
// values wrap in the width left by the caption.
Node Detail(const char* name, Ref<UiText>& value) {
  return Row({Caption(name).FontSize(TypeSize::Tiny).Width(150),
              Small().FontSize(TypeSize::Tiny).Wrap().As(value).Grow()})
      .Gap(6);
}

Node CharaIcon() { return Image().Size(40, 40); }

}  // namespace

Node DebugMusicBoxListPrefab::Layout() {
  return Stack({Image().As(imageIcon).Hidden(), Stack().Named("Cover").As(objCover)}).Size(kListCell.x, kListCell.y);
}

Node DebugMusicBoxIntroductionView::Layout() {
  // Stored, not placed: the row of icons below starts empty.
  objListPrefab = CharaIcon();
  return Cell(Row({View<ItemCommonElementView>().As(itemIcon).Size(kIconSize, kIconSize),
                   Column({Small().As(textMusicName), Row().Gap(4).Height(40).As(transGridCharaIcon)}).Gap(6).Grow()})
                  .Gap(12)
                  .Padding(12, 8))
      .Named("Capture")
      .As(objCapture);
}

Node DebugMusicBoxView::Layout() {
  objCharaIcon = CharaIcon();
  Node details =
      Column({Detail("musicMstId", textMusicMstId), Detail("musicName", textMusicName),
              Detail("fileName", textFileName), Detail("lyrics", textLyrics), Detail("composition", textComposition),
              Detail("arrangement", textArrangement), Detail("releaseDate", textReleaseDate),
              Detail("battleStartMs", textBattleStartMs), Detail("changeMusicStartMs", textChangeMusicStartMs),
              Detail("musicSkillMstId", textMusicSkillMstId), Detail("note", textSkillNote),
              Detail("skillEffectMstId", textSkillEffectMstId), Detail("attribute", textAttribute),
              Detail("effect", textSkillEffect), Row().Gap(4).Height(40).As(transGridCharaIcon)})
          .Gap(3);
  // The grid's panel starts from width 0 and grows, so it gets what the fixed 560 and the gap
  // leave.
  return Row({Panel(Scroll(Grid(5, kListCell).Gap(6, 6).As(transGrid))).Width(0).Grow(),
              Panel(
                  Column({details,
                          Row({CheckBox("バトル開始から").OnToggle(this, &DebugMusicBoxView::OnClickListenBattleStart),
                               CheckBox("切り替えから").OnToggle(this, &DebugMusicBoxView::OnClickListenChangeMusic)})
                              .Gap(12),
                          View<DebugMusicBoxIntroductionView>().As(introductionView)})
                      .Gap(8))
                  .Width(560)})
      .Gap(10)
      .Add(Selection().Named("Marker").As(transTargeMarker).Hidden());
}

Node DebugMusicBoxController::Layout() {
  UseBackground("bg_room");
  return Page(View<DebugMusicBoxView>().As(view).Grow());
}

}  // namespace Lumo
