/*
 * Builds the node trees of the present screen: the page, the two kinds of row and the result
 * panel. As binds a node to a member that the views' other methods then fill, show or hide, so
 * removing a node or its As here leaves those methods with an unset reference. Some nodes are
 * bound twice, once for their text or alpha and once for their active state. Taps go to the view's
 * own methods or straight to the controller.
 */
#include "engine/render/graphic.h"
#include "engine/ui/ui_image.h"
#include "outgame/present/present_controller.h"
#include "outgame/present/present_element_view.h"
#include "outgame/present/present_view.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node PresentController::Layout() {
  UseBackground(kBackground, kFeatured);
  return Page(View<PresentView>().As(view)).Add(View<TutorialPresentBox>().As(tutorial));
}

Node PresentView::Layout() {
  // Changing tabs switches one off and the other on. Passing on just the switch to on gives the
  // controller one call for a change, with the box number 1 or 2.
  const auto box = [this](std::string text, int box) {
    return Tab(std::move(text)).OnToggle(Guard([this, box](bool isOn) {
      if (isOn) controller->OnChangeBoxTypeBtn(box);
    }));
  };
  // The first tab starts on, which matches box 1. The sort and list buttons bind their labels
  // because PresentView rewrites them as the state changes.
  const Node side = Column({Tabs({box("プレゼント", 1).On(), box("ガチャ", 2)}),
                            Button(Label("新しい順").As(textSortTtype)).Named("Sort").OnTap(Guard([this] {
                              controller->OnClickChangeSortType();
                            })),
                            Button(Label("受け取り履歴").As(listButtonText)).Named("ListSwitch").OnTap(Guard([this] {
                              controller->OnChangeListBtn();
                            })),
                            Spacer(),
                            Column({Button(Glyph::Gift, "一括受け取り", Hue::Gold)
                                        .Named("ReceiveAll")
                                        .OnTap(this, &PresentView::TapAllPresentRecieve)
                                        .As(allRecieveButton),
                                    Button("カード以外を受け取り")
                                        .Named("ReceiveAllButCards")
                                        .OnTap(this, &PresentView::TapExceptCardRecieve)
                                        .As(allRecieveButton2)})
                                .Gap(10)
                                .As(recieveButtons)})
                        .Gap(12)
                        // Room for プレゼント in its tab at the size of ガチャ.
                        .Width(310);
  // Each half is one node under two names: the Grid name drives its alpha, the List name its
  // active state. PresentListView and HistoryListView rely on both. The history half starts
  // hidden, in keeping with the list button, which at first offers the history.
  const Node lists =
      Stack({Stack({LoopList().As(presentLoop),
                    Centered(Message("受け取れるプレゼントはありません。")).As(emptyPresentText).Hidden()})
                 .Opacity(1)
                 .As(presentGrid)
                 .As(presentList),
             Stack({LoopList().As(historyLoop),
                    Centered(Message("受け取り履歴はありません。")).As(emptyHistoryText).Hidden()})
                 .Opacity(1)
                 .As(historyGrid)
                 .As(historyList)
                 .Hidden()});
  // Holds the bodies of two popups out of sight until PresentView hands their objects to
  // PopupManager.
  return Stack({FromRight(Panel(ui::Row({side, Well(lists).Width(0).Grow()}).Gap(16))).Width(1010).Dock(Edge::Right),
                Stack({View<PresentReceiveResultView>().As(resultView), View<OverMaxCardPopupView>().As(popupCardMax)})
                    .Named("Popups")
                    .Hidden()});
}

// The icon parent and the long tap share a node; ShowIcon destroys that node's children and leaves
// the node itself. The height of 150 has to agree with the one InitPresentLoop gives the loop, or
// rows would overlap or leave gaps.
Node PresentElementView::Layout() {
  return Cell(Row({LongTappable(IconSlot()).As(iconParent).As(longtap),
                   // The dates each have a line: side by side they were squeezed to letters too small to read.
                   Column({Label().As(presentNameText), Small().As(presentContentText), Small().As(itemGetTimeText),
                           Small().TextColor(Palette::Orange).As(limitTimeText).As(limitTimeObj)})
                       .Gap(2)
                       .Width(0)
                       .Grow(),
                   Button("受け取る", Hue::Gold)
                       .Width(180)
                       .OnTap(this, &PresentElementView::TapRecieveButton)
                       .As(receiveButton)})
                  .Gap(18)
                  .Align(Anchor::Left))
      .Height(150);
}

// Has no button and no long tap, as a received present can only be looked at. Its height of 130
// must match the one in InitHistoryLoop.
Node PresentHistoryElementView::Layout() {
  return Cell(Row({IconSlot().As(iconParent),
                   Column({Label().As(presentNameText), Small().As(presentContentText), Small().As(dateText)})
                       .Gap(6)
                       .Width(0)
                       .Grow()})
                  .Gap(18)
                  .Align(Anchor::Left))
      .Height(130);
}

// The fixed line under the name completes the sentence that itemName begins, so SetUI writes the
// bare name there, without a count.
Node PresentReceiveResultView::Layout() {
  return PopupBody(680, 0,
                   Column({Centered(LongTappable(IconSlot()).As(iconParent).As(longtap)).Height(kIconSize),
                           Message().TextColor(Palette::Gold).As(itemName), Message("を受け取りました。")})
                       .Gap(10),
                   {Closing(PrimaryButton("OK"))});
}

}  // namespace Lumo
