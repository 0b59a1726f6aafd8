/*
 * Runs the check-in mission page: it loads the missions, checks in with the device's position and
 * collects rewards. Server answers change listData, and ShowList then redraws the list and works
 * out again whether a check-in is possible. A check-in passes through consent, permission,
 * sampling and the request, in that order. A reward passes through the request, storage, an
 * animation for new cards and a closing popup before its mission leaves the list.
 */
#include "outgame/quest/location/location_mission_controller.h"

#include "api/endpoints/location_mission_api.h"
#include "api/server_time_utility.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "data/entity/card/card_data_entity.h"
#include "data/entity/card/card_logic.h"
#include "data/master/card_repositories.h"
#include "data/master/event_repositories.h"
#include "data/player/records/card_records.h"
#include "data/player/user_inventory_manager.h"
#include "outgame/quest/location/location_mission_view.h"
#include "outgame/quest/location/location_session.h"
#include "outgame/quest/quest_screen.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/widget/button_ext.h"

namespace Lumo {

namespace {

using device::LocationService;

constexpr char kSettingsTitle[] = "位置情報設定";

MissionElementView::ClassMissionElementData RowOf(const Shared<LocationMissionData>& mission) {
  return {MakeShared<UserMissionDataEntity>(mission)};
}

void OpenAccessPopup() {
  PopupManager::Instance()->OpenPopupOkBig(
      EnumPopupType::Normal,
      "位置情報へのアクセスが許可されていません。\nOSの[設定画面]から、位置情報へのアクセスを許可してください。",
      kSettingsTitle);
}

// Gives the cards that are new to the encyclopedia, materials aside.
std::vector<int> StoreRewards(const LocationMissionRewardRes& res) {
  std::vector<int> newCards;
  // The callback writes to the local newCards by reference, so it is bound to a lifetime that ends
  // with this function. The list is read further down, which relies on the callback having run by
  // the time the insert returns.
  Lifetime here;
  CardDataEntity::InsertOrReplaceByList(
      res.cardDataList, here.Guard([&](const Shared<CardDataRecord>& card) { newCards.push_back(card->cardMstId); }));
  UserInventoryManager::Instance()->SaveObtainedStuffs(
      MakeShared<ObtainedStuffs>(ObtainedStuffs{.cardDataList = res.cardDataList,
                                                .itemDataList = res.itemDataList,
                                                .musicDataList = res.musicDataList,
                                                .questProgressDataList = res.questProgressDataList,
                                                .userData = res.userData}));
  CardAttributeMstModelRepository::Instance()->RemoveAttributeDataList(newCards);
  return newCards;
}

}  // namespace

void LocationMissionController::Initialize(const Shared<BaseInitialData>&) {
  QuestScreen::SetHeader(
      Localize("チェックインミッション"),
      Localize("チェックインミッションの一覧です。達成報酬の受け取りと、チェックインミッションの進捗状況をみることがで"
               "きます。指定された場所の近くで[チェックイン]をタップしてください。"));
  const auto onAnswer = Guard([this](const Shared<LocationMissionDataRes>& res) {
    listData = seq::Select(res->locationMissionDataList, RowOf);
    ShowList();
    SceneOpenAnim();
  });
  // The spinner goes on before the request. Both answers end in SceneOpenAnim, so the page opens
  // even when loading fails, then with a grey button.
  QuestScreen::SetSpinner(true);
  LocationMissionApi::GetLocationMissionDataList(onAnswer, Guard([this](const Errors& errors) {
                                                   OnRequestError(errors);
                                                   LightCheckInButton(false);
                                                   SceneOpenAnim();
                                                 }));
}

void LocationMissionController::ShowList() {
  // Sorted here because each path that changes listData ends in this method, which gives the rows
  // the same order after loading, a check-in or a reward.
  listData = seq::SortedBy(listData, [](const RowData& row) { return row.entity->userMissionDataId; });
  listView->InitLoop(listData);
  objEmptyText->SetActive(listData.empty());
  // Must run before the button is lit, since it sets is_checkin_possible.
  RunOpenCheck();
  LightCheckInButton(is_checkin_possible);
  QuestScreen::SetSpinner(false);
}

void LocationMissionController::RunOpenCheck() {
  // Reset first, as just one branch below sets it. CheckInErrorStatus is left alone in that
  // branch, so it has a meaning only while this flag is false.
  is_checkin_possible = false;
  const DateTime now = ServerTimeUtility::Now();
  const auto pending = seq::Where(listData, [](const RowData& row) { return row.entity->achieved == 0; });
  if (pending.empty()) {
    CheckInErrorStatus = EnumNoCheckInType::NoCheckInMission;
  } else if (seq::Any(pending, [&](const RowData& row) {
               // The start counts as open and the close does not: with a period from 10:00 to
               // 12:00, 10:00 passes and 12:00 fails. One unachieved mission in its period is
               // enough.
               return row.entity->startTime <= now && now < row.entity->closeTime;
             })) {
    is_checkin_possible = true;
  } else {
    CheckInErrorStatus = EnumNoCheckInType::OutOfSchedule;
  }
}

// The grey button still answers taps.
void LocationMissionController::LightCheckInButton(bool isLit) {
  // The two calls take opposite flags: the first is told whether to dim, the second whether to
  // light.
  CardLogic::updateButtonAlpha(checkInButton, !isLit);
  checkInButton->GetComponent<ButtonExt>()->SetActiveMaterial(isLit);
}

void LocationMissionController::OnRequestError(const Errors& errors) {
  // The list may be empty; then there is no message, but the screen is still released.
  if (!errors.empty()) QuestScreen::Toast(errors.front()->reason);
  QuestScreen::Release();
}

void LocationMissionController::OnClickCheckInButton() {
  // Checked again on the tap, because a period may have begun or ended since the list was drawn.
  RunOpenCheck();
  LightCheckInButton(is_checkin_possible);
  if (!is_checkin_possible && CheckInErrorStatus == EnumNoCheckInType::NoCheckInMission)
    return QuestScreen::Toast("現在チェックインできるミッションはありません。");
  if (!is_checkin_possible) return QuestScreen::Toast("チェックインミッションは開催期間外です。");
  // With the event schedule closed the tap ends here without a message.
  if (!LocationEventScheduleMstModelRepository::Instance()->IsLocationMissionOpen()) return;

  // Built as a chain: agreeing to the popup leads to the permission request, and a granted
  // permission starts the sampling. A refusal leads to the access popup instead.
  const auto onConsent =
      Guard([this] { LocationSession::ObtainPermission(Guard([this] { StartRoutine(Sample()); }), &OpenAccessPopup); });
  PopupManager::Instance()->OpenPopupOkNoBig(
      EnumPopupType::Normal,
      "チェックインミッションでは端末の位置情報を使用します。\n位置情報の利用に同意をいただいた方は、[OK]"
      "をタップし、チェックインミッションをご利用ください。\n"
      "※位置情報はチェックイン時に、端末の位置を確認する目的でのみ利用されます。",
      "位置情報利用に関する確認事項", onConsent);
}

// Checks in with the most accurate of five readings, a second apart.
Routine LocationMissionController::Sample() {
  // When a position is found, the spinner stays on through the request, and ShowList turns it off
  // after a successful answer. The early exit below has to turn it off itself.
  QuestScreen::SetSpinner(true);
  LocationSession session;
  co_await session.WaitForFix();
  if (session.outcome != LocationSession::Outcome::Fixed) {
    QuestScreen::SetSpinner(false);
    if (session.outcome == LocationSession::Outcome::TimedOut) {
      PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal,
                                            "位置情報が取得できませんでした。設定を確認の上時間をあけてお試しください",
                                            kSettingsTitle);
    } else {
      OpenAccessPopup();
    }
    co_return;
  }
  constexpr float kUseless = 1000;
  // Starts at the limit, so a reading of 1000 or worse cannot replace it. Accuracies of 80, 35,
  // 1200, 35 and 50 leave the second reading, as an equal one does not displace it.
  LocationService::Reading best{.horizontalAccuracy = kUseless};
  for (int sample = 0; sample < 5; ++sample) {
    if (LocationService::LastReading().horizontalAccuracy < best.horizontalAccuracy)
      best = LocationService::LastReading();
    co_await RealSeconds(1);
  }
  // If no reading was better than the limit, best holds no position from the device, so the latest
  // reading is sent, whatever its accuracy.
  CheckIn(best.horizontalAccuracy < kUseless ? best : LocationService::LastReading());
}

void LocationMissionController::CheckIn(LocationService::Reading position) {
  const auto onError = Guard([this](const Errors& errors) {
    OnRequestError(errors);
    LightCheckInButton(false);
  });
  LocationMissionApi::CheckInLocationMission(
      Guard([this](const Shared<LocationMissionCheckInRes>& res) { OnCheckedIn(*res); }), onError,
      ToText(position.latitude), ToText(position.longitude), ToText(position.horizontalAccuracy));
}

void LocationMissionController::OnCheckedIn(const LocationMissionCheckInRes& res) {
  for (const auto& mission : res.checkInLocationMissionDataList) {
    for (RowData& row : listData) {
      // The row holds its id as a number and the answer as text, hence the conversion. Matching
      // rows are replaced in place; an answered mission without a row is not added.
      if (ToText(row.entity->userMissionDataId) == mission->locationMissionDataId) row = RowOf(mission);
    }
  }
  ShowList();
  // A successful answer may still contain no achieved mission. The list is already redrawn by
  // then, and the player is told that the check-in did not work.
  if (!res.achievementLocationMissionTitleList.empty())
    return PopupManager::Instance()->OpenMission(res.achievementLocationMissionTitleList);
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal,
                                        "チェックインすることができませんでした。\n指定された場所の近くの電波の良いとこ"
                                        "ろで、時間をおいて再度おこなってください。",
                                        "チェックインエラー");
}

void LocationMissionController::SaveRecieveLocationMissionReward(const ReceiveData& data) {
  QuestScreen::SetSpinner(true);
  // Kept in members because the popup and the removal of the row happen in later callbacks, when
  // data is no longer at hand.
  popData = data;
  recieveMissionId = data.middionMstId;
  LocationMissionApi::GetLocationMissionReward(
      Guard([this](const Shared<LocationMissionRewardRes>& res) { OnRewardReceived(*res); }),
      Method(this, &LocationMissionController::OnRequestError), data.ids);
}

void LocationMissionController::OnRewardReceived(const LocationMissionRewardRes& res) {
  // Leaves before anything is stored or removed, so the mission stays in the list.
  if (res.isCardOver) {
    QuestScreen::SetSpinner(false);
    return listView->OpenCardMaxPopup();
  }
  // Set before the complete popup opens, which receives popData.
  popData.isSendPresentBox = !res.presentDataList.empty();
  const std::vector<int> newCards = StoreRewards(res);
  HeaderFooterController::Instance()->ReloadHeaderData();
  if (newCards.empty()) return OpenCompletePopup();
  // With new cards the complete popup waits for the animation to end; without them it opens at
  // once.
  NewStuffGetController::PlayNewCardGetAnimation(newCards, Method(this, &LocationMissionController::OpenCompletePopup));
}

void LocationMissionController::OpenCompletePopup() {
  listView->OpenCompletePopup(popData, Method(this, &LocationMissionController::ReloadAfterReward));
}

void LocationMissionController::ReloadAfterReward() {
  listView->Init();
  // Drops the claimed mission locally instead of asking the server for the list again. Rows go by
  // master id, so several rows with the same one leave together.
  std::erase_if(listData, [this](const RowData& row) { return row.entity->missionMstId == recieveMissionId; });
  ShowList();
}

}  // namespace Lumo
