/*
 * Builds the node trees of the mission screen and binds their nodes to the members that the
 * controller and view code work through. A panel docked to the right holds the tab row, the list
 * area and the receive-all button; the restriction controller and the popups are further layers of
 * the same stack.
 */
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_scroll.h"
#include "outgame/mission/mission_controller.h"
#include "outgame/mission/mission_receive_popups.h"
#include "outgame/mission/mission_view.h"
#include "outgame/tutorial/screen_tutorials.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/restriction/menu_restriction_controller.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

Node MissionController::Layout() {
  UseBackground(kBackground, kFeatured);
  headeName = "ミッション";
  explainText = "ミッションの一覧です。達成したミッションの報酬を受け取ることができます。";
  return Page(View<MissionView>().As(missionView)).Add(View<TutorialMission>().As(tutorial));
}

Node MissionCampaignImagePrefab::Layout() { return Image().As(imageBanner).Height(120); }

// As wide as the check-in screen's list, which leaves the character and the whole of its speech bubble beside it.
constexpr float kPanelWidth = 830;

Node MissionView::Layout() {
  using Category = MissionController::MissionCategory;
  using Limited = MissionController::LimitedType;
  // Each call adds one tab to missionCategoryTabs and gives it its category and type, the pair by
  // which SetUIInit finds the tab to open and SetTabsBadge looks up its count. The badge stays
  // hidden until a count of 1 or more arrives.
  const auto tab = [this](std::string text, Category category, Limited type, const char* name) {
    return Stack({Tab(std::move(text)), Badge().Hidden()})
        .Named(name)
        .With<MissionCategoryTab>([category, type](MissionCategoryTab& view) {
          view.SetUp(static_cast<int>(category), static_cast<int>(type));
        })
        .As(missionCategoryTabs)
        .Grow();
  };
  const Node tabs = ToggleGroup(Row({tab("デイリー", Category::TimeLimited, Limited::Daily, "DailyTab"),
                                     tab("ウィークリー", Category::TimeLimited, Limited::Weekly, "WeeklyTab"),
                                     tab("イベント", Category::TimeLimited, Limited::Event, "EventTab"),
                                     tab("通常", Category::Normal, Limited::None, "NormalTab"),
                                     tab("成長", Category::Grow, Limited::None, "GrowTab")})
                                    .Gap(4)
                                    .Height(56));
  // Three layers share one place, and MissionView switches them: the recycled list, the event
  // scroll and the empty message. The first is bound twice, as the loop for its rows and as the
  // object to hide. listFade covers all three, so its alpha blanks the area without deactivating a
  // layer.
  const Node list =
      Stack({LoopList().As(scrolLoop).As(objListGroup),
             Scroll(Column().Gap(8).Padding(4).As(objEventContent)).As(eventScroll).As(eventMissionList).Hidden(),
             Centered(Message("ミッションはありません。")).As(emptyMissionText).Hidden()})
          .As(listFade)
          .Opacity(1);
  const Node receiveAll = Button(Glyph::Gift, "一括受け取り", Hue::Gold)
                              .Named("ReceiveAll")
                              .Width(300)
                              .OnTap(this, &MissionView::OnClickReceiveAll)
                              .As(imageButtonReceiveAll);
  // The popups lie under a hidden parent; MissionView fills them and passes their objects to
  // PopupManager to show.
  return Stack({FromRight(Panel(Column({tabs, Well(list).Grow(), Row({Spacer(), receiveAll}).Height(64)}).Gap(10)))
                    .Width(kPanelWidth)
                    .Dock(Edge::Right),
                View<MenuRestrictionController>().As(menuRestrictionController),
                Stack({View<MissionReceiveResultView>().As(missionReceiveResultPrefab),
                       View<MissionReceiveAllResultPopup>().As(missionReceiveAllResultPopup),
                       View<OverMaxCardPopupView>().As(popupCardMax)})
                    .Named("Popups")
                    .Hidden()});
}

}  // namespace Lumo
