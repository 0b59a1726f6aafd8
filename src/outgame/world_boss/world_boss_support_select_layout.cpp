// The support selection: the grid of characters on the left, the bonus block and "決定" on the right.
#include "core/constants/common_const.h"
#include "engine/ui/ui_text.h"
#include "outgame/world_boss/world_boss_support_select_block_view.h"
#include "outgame/world_boss/world_boss_support_select_controller.h"
#include "screen/card/card_icon_base_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

// Has to keep up with kMostSupportCards in the controller: with a higher limit there, a fourth
// card could be chosen, but the block would neither draw it nor count it.
constexpr int kSupportPlaces = 3;

}  // namespace

Node WorldBossSupportSelectBlockView::Layout() {
  std::vector<Node> places;
  for (int index = 0; index < kSupportPlaces; ++index) {
    // Each pass adds one holder to objCover and one text to textAtk, which keeps the two lists in
    // step for SetUI.
    places.push_back(Column({Stack({IconSlot()}).Size(kIconSize, kIconSize).As(objCover),
                             Number("--").Align(Anchor::Center).As(textAtk).Height(30)})
                         .Gap(4)
                         .Width(kIconSize));
  }
  // The row's extra 34 is the gap of 4 plus the text height of 30 under each icon.
  return Well(Column({Heading("支援効果"), Row(std::move(places)).Gap(8).Align(Anchor::Center).Height(kIconSize + 34),
                      Row({Caption("攻撃力").Grow(), Number("+0%").As(textTotalAtk)}).Height(34)})
                  .Gap(8)
                  .Padding(10));
}

Node WorldBossSupportListPrefab::Layout() {
  // The number badge starts hidden, and SetUI shows it only for a chosen card.
  return LongTappable(
             Stack({View<CardIconBaseView>().As(cardBase),
                    Stack({Selection(), Title().FontSize(48).As(textSelectNum)}).As(objSelectNumBlock).Hidden()}))
      .As(longtap);
}

Node WorldBossSupportSelectController::Layout() {
  const Node side =
      Column({View<WorldBossSupportSelectBlockView>().As(blockView), Spacer(), Stat("所持数", Number().As(textCardNum)),
              Button("決定", Hue::Gold).Height(80).OnTap(this, &WorldBossSupportSelectController::OnClickSave)})
          .Gap(10);
  // CreateUnitCell looks for a WorldBossSupportListPrefab on each cell, so the grid's template has
  // to stay that view. The side panel keeps 420 in width and the grid takes the rest.
  return Row({FromLeft(Panel(CardGrid(View<WorldBossSupportListPrefab>(), 6, {kIconSize, kIconSize}))).Grow(),
              FromRight(Panel(side)).Width(420)})
      .Gap(12);
}

Node WorldBossSupportSelectBaseController::Layout() {
  UseBackground("bg_ruins");
  return Page(View<WorldBossSupportSelectController>().As(controller));
}

}  // namespace Lumo
