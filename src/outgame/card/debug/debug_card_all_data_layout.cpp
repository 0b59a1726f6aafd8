/*
 * Builds the node trees of the screen and binds their nodes to the members that the controllers
 * and views work with. The page sets the search bar above the card grid on the left and the status
 * panel on the right. Its last step gives the list controller its view and status view, which that
 * controller's Initialize relies on. Taps go to methods of the view that owns the button, not to
 * the page.
 */
#include "engine/ui/controls.h"
#include "engine/ui/ui_text.h"
#include "engine/ui/ui_text_field.h"
#include "outgame/card/debug/debug_card_all_data_controller.h"
#include "outgame/card/debug/debug_card_all_data_previews.h"
#include "resource/loader/image_loader.h"
#include "screen/widget/long_tap_view.h"
#include "screen/widgets.h"

namespace Lumo {

using namespace ui;

namespace {

constexpr float kCellSide = 96;
// What the two bond-voice buttons add to the card's cue name.
constexpr char kBondVoice1[] = "room_bond";
constexpr char kBondVoice2[] = "room_trust";

// Wraps its text, since the status panel has a fixed width and the texts shown in it can be long.
Node Tiny(Ref<UiText>& text) { return Small().FontSize(TypeSize::Tiny).Wrap().As(text); }

}  // namespace

Node DebugCardAllDataListPrefab::Layout() {
  // The long tap goes round the whole column, so pressing the number counts as well as pressing
  // the picture.
  return LongTappable(Column({Stack().As(transCover).Size(kCellSide, kCellSide),
                              Small().FontSize(TypeSize::Tiny).Align(Anchor::Center).As(textNo)})
                          .Gap(2))
      .As(longtap);
}

Node DebugCardAllDataStatusView::Layout() {
  // The popup stack takes it when it opens.
  const Node bigCard =
      PopupBody(640, 600, Stack({Stack().Named("BigCard").As(transBigIconCover).At(Anchor::Center)}).Clip())
          .Named("SuperBigCard")
          .As(objBigIconBlock)
          .Hidden();
  // The big card keeps its own size and is only drawn at 0.3, so one of 300 by 400 would just fill
  // the box of 90 by 120. Clip cuts off what stands out.
  const Node pictures =
      Row({Stack().Named("CardIcon").As(transCardIcon).Size(kIconSize, kIconSize),
           Stack({Stack().Named("CardIconBig").As(transCardIconBig).Scale(0.3f).At(Anchor::Center)})
               .Size(90, 120)
               .Clip(),
           Image().Named("HomeImage").As(imageHome).Fitted(Fit::Contain).Size(90, 120),
           SmallButton("拡大").Named("SuperBig").OnTap(this, &DebugCardAllDataStatusView::OnClickCardDetail)})
          .Gap(6);
  // Only the upper part scrolls; the row for the grant stays below it and in reach. The hidden big
  // card is added to the panel and not to the column, so it takes no room among the rows.
  return Panel(
             Column(
                 {Scroll(
                      Column({pictures, Row({Caption("イベント"), Tiny(textBonus).Grow()}).Gap(8),
                              Row({Caption("ホーム"), Tiny(textHomePath).Grow()}).Gap(8),
                              Row({SmallButton("絆ボイス1").Named("BondVoice1").As(objVoiceButton1).OnTap(Guard([this] {
                                     OnClickVoiceButton(kBondVoice1);
                                   })),
                                   SmallButton("絆ボイス2").Named("BondVoice2").As(objVoiceButton2).OnTap(Guard([this] {
                                     OnClickVoiceButton(kBondVoice2);
                                   }))})
                                  .Gap(8),
                              Divider(), Tiny(textInfo), Divider(), Tiny(textNumbers), Divider(),
                              View<DebugCardAllDataEventCardStatusView>().As(eventCard), Divider(),
                              View<DebugCardAllDataStatusViewAvatar>().As(avatar), Divider(),
                              View<DebugCardAllDataStatusViewVoice>().As(voice)})
                          .Gap(6))
                      .Grow(),
                  Row({Caption("付与数"), TextField("1").Named("PresentCount").As(inputPresentNum).Grow(),
                       SmallButton("付与する", Hue::Gold)
                           .Named("Grant")
                           .OnTap(this, &DebugCardAllDataStatusView::GetPresentSupportCardDataList)})
                      .Gap(8)})
                 .Gap(8))
      .Width(440)
      .Add(bigCard);
}

Node DebugCardAllDataView::Layout() {
  // The marker belongs to no cell at first and is hidden; Select moves it under the chosen cell
  // and shows it. The pull-down's listener is added in the Then step because eventDropdown has to
  // be bound by then, while the toggle gets its listener in the controller's Initialize.
  return Column(
             {Row({Stat("登録数", Number().As(textNum)).Width(230),
                   TextField("覚醒ID").Named("EvolutionId").As(inputSearchEvolutionCardMstId).Width(120),
                   SmallButton("検索")
                       .Named("SearchEvolution")
                       .OnTap(this, &DebugCardAllDataView::OnClickSearchEvolutionCardMstId),
                   TextField("カードID").Named("CardId").As(inputSearchCardMstId).Width(120),
                   SmallButton("検索").Named("SearchCard").OnTap(this, &DebugCardAllDataView::OnClickSearchCardMstId),
                   CheckBox("限界突破").Named("RareBreak").As(toggleRareBreak)})
                  .Gap(8),
              DropDown().Named("Event").As(eventDropdown).Width(420)})
      .Gap(6)
      .Add(Selection().Named("Marker").As(selectionMarker).Hidden())
      .Then(Guard(
          [this](SceneObject&) { eventDropdown->onValueChanged.Add(Guard([this](int) { OnClickEventDorp(); })); }));
}

Node DebugCardAllDataController::Layout() {
  // With a side of 96 each cell is 100 wide and 120 high; the larger addition to the height leaves
  // room for the number under the picture.
  return CardGrid(View<DebugCardAllDataListPrefab>(), 6, {kCellSide + 4, kCellSide + 24})
      .With<RangeCoordinatedImageLoaderHelper>()
      .As(imageLoader);
}

Node DebugCardAllDataGenerateController::Layout() {
  headeName = "カードデータ一覧";
  explainText = "カードのマスターデータを確認し、プレゼントBOXへ付与できます。";
  UseBackground("bg_room");
  // The left column starts from width 0 and grows, so it takes what the status panel's 440 leaves
  // and not the width its content asks for.
  return Page(Row({Column({View<DebugCardAllDataView>(), View<DebugCardAllDataController>().As(baseController).Grow()})
                       .Gap(6)
                       .Width(0)
                       .Grow(),
                   View<DebugCardAllDataStatusView>()})
                  .Gap(10)
                  .Then(Guard([this](SceneObject& root) {
                    // Found by type, so the page should hold one view of each kind. This line has
                    // to come first, as the next one stores the status view through it.
                    baseController->view = root.GetComponentInChildren<DebugCardAllDataView>(true);
                    baseController->view->statusView = root.GetComponentInChildren<DebugCardAllDataStatusView>(true);
                  })));
}

}  // namespace Lumo
