/*
 * Describes the node trees of the mission row, the mission popup and the views that show received
 * rewards. The trees hold fixed structure and wording; what varies is reached through the
 * references that As binds while a tree is built. A layout therefore has to exist before its view
 * is filled: the row's SetUI, for example, writes straight to the texts, gauge and buttons bound
 * here. Taps are tied to methods of the same view.
 */
#include "outgame/mission/mission_element_view.h"
#include "outgame/mission/mission_popup_view.h"
#include "outgame/mission/mission_receive_popups.h"
#include "screen/background/show_character_view.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node MissionElementView::Layout() {
  // Both colours are set here because SetUIProgress picks one of them for the deadline text,
  // depending on whether the mission is cleared.
  limitTimeColor = Palette::Orange;
  limitRecieveColor = Palette::Green;
  Node progress = Column({Row({Label().As(missionTitleText).Grow(), Tag("達成", Hue::Green).As(objComplete)})
                              .Gap(8)
                              .Align(Anchor::Left),
                          Row({Gauge(Hue::Gold).As(progressGaugeSlider).Grow(), Number().As(countText).Width(120)})
                              .Gap(8)
                              .Align(Anchor::Left),
                          Small().As(limitTimeText)})
                      .Gap(6);
  // The two buttons share one place, as SetUIProgress shows at most one at a time. The lock starts
  // as None and gets its real type in SetUI, once the target is known.
  Node buttons =
      Stack({Button("受け取る", Hue::Gold).OnTap(this, &MissionElementView::TapRecieveButton).As(objReceiveButton),
             Lockable(MenuRestrictionType::None, Button("挑戦する").OnTap(this, &MissionElementView::TapMoveButton))
                 .As(objMoveButton)
                 .As(menuRestrictionElementView)});
  // The icon stands outside objRightElement, so it stays visible for an unknown mission. SetUI
  // then hides the title, progress and buttons together and shows objTextUnknown in their place.
  return Cell(Row({LongTappable(IconSlot()).As(iconCommonEleObject).As(longtap),
                   Row({progress.Width(0).Grow(), buttons.Size(180, 60)})
                       .Gap(24)
                       .Align(Anchor::Left)
                       .As(objRightElement)
                       .Width(0)
                       .Grow(),
                   Title().As(objTextUnknown).Grow()})
                  .Gap(18)
                  .Align(Anchor::Left))
      .Height(136)
      .Then(Guard([this] { menuRestrictionElementView->SetLockStatus(false); }));
}

Node MissionPopupView::Layout() {
  // The tap area comes last in the stack and so lies over the veil, the character and the panel: a
  // tap on any of them reaches ClosePopup. The scrolling comment grows into the height that the
  // ribbon and the hint leave.
  return Stack({Solid(Palette::Veil).Blocking(), Sparkles(),
                View<ShowCharacterView>().At(Anchor::BottomLeft, 60).As(showCharacterView),
                // The hint has a row of its own at the panel's foot, below the list however long it is.
                Panel(Column({Ribbon("ミッション達成！"),
                              Scroll(Paragraph().TextColor(Palette::Gold).As(textComment)).As(rectScroll).Grow(),
                              Centered(Caption("タップして閉じる").As(closeCaption)).Height(kHintHeight)})
                          .Gap(kPanelGap))
                    .Named("Panel")
                    .Size(680, kMissionPanelHeight)
                    .At(Anchor::Right, -70)
                    .As(panel),
                Tappable().OnTap(this, &MissionPopupView::ClosePopup).As(objTouchScreen)});
}

Node MissionReceiveResultView::Layout() {
  // The icon slot is bound twice, as the place for the icon and as the long-tap view, the same
  // arrangement as in the mission row.
  return PopupBody(680, 0,
                   Column({Centered(LongTappable(IconSlot()).As(iconCommonEleObject).As(longtap)).Height(kIconSize),
                           Message().TextColor(Palette::Gold).As(itemName), Message().As(message)})
                       .Gap(10),
                   {Closing(PrimaryButton("OK"))});
}

Node MissionRewardCell::Layout() {
  // The gift mark is stacked over the icon's top right corner and bound separately, so it can be
  // switched per reward. The cell's size equals the grid cell of the popup below; change both
  // together.
  return Stack({IconSlot().As(objItemParent),
                Icon(Glyph::Gift, 36, Palette::Pink).At(Anchor::TopRight, 4, 4).As(objSendPresentBox)})
      .Size(kIconSize, kIconSize);
}

Node MissionReceiveAllResultPopup::Layout() {
  // The grid starts empty and is bound as transGrid, since the number of rewards differs each
  // time. It has six columns, so a seventh reward opens a second row, and longer lists scroll
  // inside the fixed height.
  return PopupBody(
      860, 480,
      Column({Message().As(textTitle),
              Well(Scroll(Grid(6, {kIconSize, kIconSize}).Gap(12).Padding(8).Align(Anchor::Top).As(transGrid))).Grow()})
          .Gap(12),
      {Closing(PrimaryButton("OK"))});
}

}  // namespace Lumo
