/*
 * Builds the pages for check-in missions and for trying out location readings. Buttons and text
 * fields are tied to controller methods or small guarded lambdas, while As() binds the widgets
 * that controllers and views update later. The location menu leads to the mission page and to the
 * list of places through QuestScreen::Leave.
 */
#include "engine/ui/ui_text_field.h"
#include "outgame/mission/mission_receive_popups.h"
#include "outgame/quest/location/location_mission_controller.h"
#include "outgame/quest/location/location_mission_view.h"
#include "outgame/quest/location/location_test_pages.h"
#include "outgame/quest/quest_screen.h"
#include "screen/item/over_max_card_popup_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

// The empty message lies over the list in the same stack and starts hidden; ShowList turns it on
// when there are no missions. The closing step gives the list view its way back to the controller.
Node LocationMissionController::Layout() {
  UseBackground("bg_town", SceneCode::Mission);
  return Page(FromRight(Panel(Column({Stack({View<LocationMissionView>().As(listView).Inset(),
                                             Message("チェックインミッションはありません。").As(objEmptyText).Hidden()})
                                          .Grow(),
                                      Centered(Button(Glyph::Pin, "チェックイン", Hue::Gold)
                                                   .Width(320)
                                                   .OnTap(this, &LocationMissionController::OnClickCheckInButton)
                                                   .As(checkInButton))
                                          .Height(64)})
                                  .Gap(10)))
                  .Width(830)
                  .Dock(Edge::Right))
      .Then(Guard([this] { listView->controller = this; }));
}

Node LocationMissionView::Layout() {
  return Stack({LoopList().As(scrolLoop),
                Stack({View<MissionReceiveResultView>().As(rewardPopup), View<OverMaxCardPopupView>().As(cardMaxPopup)})
                    .Named("Popups")
                    .Hidden()})
      .Inset();
}

Node MenuLoctionAllController::Layout() {
  UseBackground("bg_town");
  // The handler runs long after this call, so it keeps its own copy of the scene name.
  const auto entry = [this](Glyph glyph, std::string title, std::string scene) {
    return MenuButton(glyph, std::move(title)).Width(560).OnTap(Guard([this, scene] {
      QuestScreen::Leave(*this, scene);
    }));
  };
  return Page(Column({entry(Glyph::Target, "位置情報の比較", MenuLoctionListController::kScene),
                      entry(Glyph::Pin, "チェックインミッション", LocationMissionController::kScene)})
                  .Gap(16)
                  .Align(Anchor::Center));
}

Node MenuLoctionListController::Layout() {
  UseBackground("bg_town");
  // Repeat counts from 0 while places count from 1: index 0 is labelled 1 and passes 1 to
  // OnClickLocation, up to 6 for the last button.
  const auto place = [this](int index) {
    return MenuButton(Glyph::Pin, Format("地点{0}", index + 1)).OnTap(Guard([this, index] {
      OnClickLocation(index + 1);
    }));
  };
  return Page(Grid(2, {460, 104}, Repeat(6, place)).Gap(16).Align(Anchor::Center));
}

Node MenuTopLoctionController::Layout() {
  UseBackground("bg_town");
  // The three reading buttons share StartReading and differ in the purpose they pass. The stop
  // button starts nothing; it just clears isRepeat.
  const auto reads = [this](std::string text, Purpose purpose) {
    return Button(std::move(text)).OnTap(Guard([this, purpose] { StartReading(purpose); }));
  };
  // The text is handed over when editing ends, not on each keystroke.
  const auto field = [](std::string placeholder, Callback<void(const std::string&)> onEdited) {
    return TextField(std::move(placeholder)).Set<UiTextField>([onEdited](UiTextField& input) {
      input.onEndEdit.Add(onEdited);
    });
  };
  // The lambda stores the pointer, not the characters, so the word must outlive the page. String
  // literals, as used below, do.
  const auto storeAs = [this](const char* word) {
    return Guard([this, word](const std::string& text) { StoreNumber(word, text); });
  };
  return Page(Panel(
      Row({Well(Paragraph().Plain().As(textInfo)).Width(0).Grow(),
           Column({reads("現在地を取得", Purpose::Show), reads("現在地を目的地にする", Purpose::SetTarget),
                   reads("連続取得を開始", Purpose::Repeat),
                   Button("連続取得を停止", Hue::Dark).OnTap(Guard([this] { isRepeat = false; })), Heading("目的地"),
                   field("目的地の緯度", storeAs("targetLatitude")), field("目的地の経度", storeAs("targetLongitude")),
                   field("目的地の名前", Method(this, &MenuTopLoctionController::StoreName))})
               .Gap(10)
               .Width(380)})
          .Gap(16)));
}

}  // namespace Lumo
