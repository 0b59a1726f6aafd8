/*
 * Builds the node trees for the item browser and binds their nodes to the members that the
 * controller code fills later. The grids and the cell's cover start empty; MakeData adds the cells
 * and DebugItemListPrefab::SetUI puts the icon in.
 */
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/item/debug/debug_item_list_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Six cells of 96 with gaps of 6 between them make a row 6 * 96 + 5 * 6 = 606 wide.
constexpr int kIconsPerRow = 6;
constexpr Vec2 kIconCell = {96, 96};

// The grid is taken by reference because As binds the created node to the caller's member, which
// MakeData later uses as the parent of the cells.
Node IconGrid(const char* title, Ref<SceneObject>& grid) {
  return Column({Heading(title), Grid(kIconsPerRow, kIconCell).Gap(6, 6).As(grid)}).Gap(6);
}

// The fixed caption width lines the values up in one column, and a long value wraps within the
// space left.
Node Detail(const char* name, Ref<UiText>& value) {
  return Row({Caption(name).Width(120), Small().Wrap().As(value).Grow()}).Gap(8);
}

}  // namespace

Node DebugItemListPrefab::Layout() {
  return Stack({Stack().Named("Cover").As(objCover)}).Size(kIconCell.x, kIconCell.y);
}

Node DebugItemListView::Layout() {
  // The icon panel starts from width 0 and grows, so it takes whatever the fixed 460 of the detail
  // panel and the gap of 10 leave over.
  return Row({Panel(Scroll(Column({IconGrid("通常", transGridNormal), IconGrid("覚醒素材", transGridEvo),
                                   IconGrid("チケット", transGridTicket)})
                               .Gap(14)))
                  .Width(0)
                  .Grow(),
              Panel(
                  Column({Detail("itemMstId", textId), Detail("name", textName), Detail("description", textDescription),
                          Detail("category", textCategory), Detail("displayFlag", textDisplayFlag),
                          Detail("viewSequence", textViewSequence), Detail("redirect", textRedirect),
                          Detail("startTime", textStartTime), Detail("closeTime", textCloseTime), Divider(),
                          Row({Caption("付与数"), TextField("1").Named("Count").As(inpuPresent).Grow(),
                               SmallButton("付与する", Hue::Gold).OnTap(this, &DebugItemListView::OnClickPresent)})
                              .Gap(8)})
                      .Gap(6))
                  .Width(460)})
      .Gap(10)
      .Add(Selection().Named("Target").As(transTarget).Hidden());
}

Node DebugItemListController::Layout() {
  UseBackground("bg_room");
  // Binds the view member that Initialize uses, so the layout has to be built first.
  return Page(View<DebugItemListView>().As(view).Grow());
}

}  // namespace Lumo
