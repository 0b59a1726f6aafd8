/*
 * Builds the widgets of the card encyclopedia: a cell with picture and number, the counter, the
 * grid with its image loader, and the page around them. The As calls tie widgets to the members
 * that the screen code fills later.
 */
#include "outgame/card/pictorial/pictorial_screen.h"
#include "resource/loader/image_loader.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node PictorialListPrefab::Layout() {
  // The question mark shares the square with the card icon; SetUI shows one of the two.
  const Node question = Stack({IconSlot(), Title("?").FontSize(64).TextColor(Palette::Muted).At(Anchor::Center)})
                            .Size(kIconSize, kIconSize)
                            .As(objQuestion);
  return LongTappable(Column({Stack({Stack().As(transCover), question}).Size(kIconSize, kIconSize),
                              Small().Align(Anchor::Center).As(textNo)})
                          .Gap(2))
      .As(longtap);
}

Node PictorialView::Layout() { return Stat("登録数", Number().As(textNum)).Size(260, 48); }

Node PictorialBaseListController::Layout() {
  // The counter gets a pointer back to this list, because a tapped cell reaches LongtapIcon
  // through it.
  const Node end =
      Row({Button("元に戻す", Hue::Dark).Named("Restore").OnTap(this, &PictorialBaseListController::OnClickRareBreak),
           View<PictorialView>().As(view).Set<PictorialView>([this](PictorialView& v) { v.controller = this; })})
          .Gap(10);
  return CardGrid(View<PictorialListPrefab>(), 9, {kIconSize + 2, kIconSize + 30}, end)
      .With<RangeCoordinatedImageLoaderHelper>()
      .As(imageLoader);
}

Node PictorialCellGenerateController::Layout() {
  headeName = "カード図鑑";
  explainText = "これまでに手に入れたカードを確認できます。長押しすることで詳細が確認できます。";
  UseBackground("bg_room");
  return Page(FromRight(View<PictorialBaseListController>().As(controller)));
}

}  // namespace Lumo
