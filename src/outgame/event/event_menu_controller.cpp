/*
 * Runs the event hub, from the transition data to the finished menu and the scenes it leads to.
 * Initialize checks the event and keeps it in eventSceneEntity, which the later steps read, then
 * requests the player's data. The response goes to StartUp, which shows completed missions first,
 * builds the view from CreateViewData and opens the scene. A missing, closed or unusable event, a
 * failed request or a missing layout ends in GoHome instead.
 */
#include "outgame/event/event_menu_controller.h"

#include "api/endpoints/event_api.h"
#include "api/retry_manager.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "data/entity/reward/user_mission_data_entity.h"
#include "data/master/event_repositories.h"
#include "data/master/mission_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/item_repositories.h"
#include "outgame/event/event_menu_transition_data.h"
#include "outgame/mission/mission_transition_data.h"
#include "outgame/quest/quest_screen.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {
namespace {

// Passed on as plain ints in the transition data, so both have to agree with what the mission
// scene reads.
constexpr int kTimeLimitedMissions = 3;
constexpr int kEventMissions = 2;

// A mission without a master row counts as not cleared but stays in the total: five missions with
// three cleared and one unknown show "3/5".
bool IsCleared(const Shared<UserMissionDataRecord>& mission) {
  const auto master = MissionMstModelRepository::Instance()->GetMstById(mission->missionMstId);
  return master && UserMissionDataEntity(mission, master).IsMissionCleared();
}

}  // namespace

void EventMenuController::Initialize(const Shared<BaseInitialData>& data) {
  const auto parameter = data.As<EventMenuTransitionData>();
  if (!parameter) return GoHome();
  const auto row = EventSceneMstModelRepository::Instance()->GetByMstId(parameter->EventSceneMstId);
  if (!row) {
    Debug::LogErrorFormat("マスタ情報が見つかりませんでした: EventSceneMstId = {0}", parameter->EventSceneMstId);
    return GoHome();
  }
  // Must be set before RequestEventData, which takes the mission ids and the item id from it.
  eventSceneEntity = MakeShared<EventSceneMstEntity>(row);
  if (!eventSceneEntity->IsValid || !eventSceneEntity->IsOpen()) {
    QuestScreen::Toast("このイベントは終了いたしました");
    return GoHome();
  }
  // A cue that is empty or only blanks falls back to the home music.
  str::Trim(row->bgmCue).empty() ? BgmCallLogic::PlayBgmHome() : BgmCallLogic::PlayBgm(row->bgmCue);
  QuestScreen::SetHeader(row->eventName, "イベントを進めて、限定の報酬を手に入れましょう。");
  RequestEventData();
}

void EventMenuController::GoHome() { StartRoutine(ChangeToHome()); }

// Initialize can fail while this scene is still loading, so the change waits for that load to end.
// Clearing the history keeps the back key from returning to an event that cannot be shown.
Routine EventMenuController::ChangeToHome() {
  co_await While([] { return SceneLoader::Instance()->IsLoadingScene; });
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home);
}

void EventMenuController::RequestEventData() {
  const auto onError = Guard([this](const Errors& errors) {
    QuestScreen::Release();
    // Shows the first error's reason, or an empty message when the list is empty; closing the
    // popup leads home.
    OnShowErrorPopup(errors.empty() ? "" : errors.front()->reason, Method(this, &EventMenuController::GoHome));
  });
  EventApi::GetEventMenuDataList(Guard([this](const Shared<UserEventMenuDataRes>& res) { StartRoutine(StartUp(res)); }),
                                 onError, &RetryManager::OfferRetry, eventSceneEntity->GetEventMissionIdList(), {},
                                 eventSceneEntity->EventItemId);
}

// The response is taken by value so that this routine holds its own reference across the waits.
Routine EventMenuController::StartUp(Shared<UserEventMenuDataRes> res) {
  if (!res->achievementMissionTitleList.empty()) {
    // The popup's callback writes to isClosed, a local of this routine. The guard ties the
    // callback to the routine's lifetime, so a popup that closes later does not write to a dead
    // variable.
    const Lifetime here;
    bool isClosed = false;
    // The spinner has to go before the popup, which waits for the player.
    QuestScreen::SetSpinner(false);
    PopupManager::Instance()->OpenMission(res->achievementMissionTitleList, here.Guard([&] { isClosed = true; }));
    co_await Until([&] { return isClosed; });
  }
  co_await eventMenuView->Setup(CreateViewData(*res));
  // Whether the layout was found is known only after Setup, by its view being set.
  if (!eventMenuView->layoutView) {
    Debug::LogError("The event has no layout " + eventSceneEntity->LayoutName);
    co_return GoHome();
  }
  Show();
  SceneOpenAnim();
  QuestScreen::SetSpinner(false);
}

EventMenuView::Data EventMenuController::CreateViewData(const UserEventMenuDataRes& res) {
  const EventSceneMstEntity& event = *eventSceneEntity;
  EventMenuView::Data data;
  data.CharacterViewData = CreateCharacterData();
  data.PeriodTimeText = Format("{0:yyyy/M/d} まで", event.CloseTime);
  // The total comes from the response and is 0 when absent. It is separate from the shop button's
  // count, which is the stack the player holds now.
  data.TotalEventPointText = ToText(res.ItemTotalData ? res.ItemTotalData->num : 0);
  data.BackgroundName = event.BackgroundName;
  data.LayoutName = event.LayoutName;
  // An id below 1 means the event has no item, and the shop button's data stays unset. A player
  // without a stack of the item still gets the button, with 0.
  if (event.EventItemId >= 1) {
    const auto stack = ItemDataModelRepository::Instance()->GetByItemMstId(event.EventItemId);
    data.ShopButtonViewData = {ToText(stack ? stack->num : 0), CommonConst::GetThumbnailImagePath(event.EventItemId),
                               Method(this, &EventMenuController::OnClickShop)};
  }
  if (const auto& missions = res.UserMissionDataList; !missions.empty()) {
    data.MissionButonViewData = {Format("{0}/{1}", seq::Count(missions, IsCleared), missions.size()),
                                 Method(this, &EventMenuController::OnClickMission)};
  }
  data.HowToButtonAction = [] {
    PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::EventPlayingInstruction());
  };
  for (const Content& content : event.GetContentTransitionDataList()) {
    // Null entries are skipped. Locked ones are kept and stay tappable, since OnClickContent
    // explains the lock.
    if (content)
      data.ContentButtonViewDataList.push_back(
          {content->ContentId, content->IsLock(), Guard([this, content] { OnClickContent(content); })});
  }
  return data;
}

// Returns nothing when the show code has no detail, and the menu opens without character data. A
// missing voice is milder: the character is kept with empty cue names.
std::optional<EventMenuCharacterView::Data> EventMenuController::CreateCharacterData() const {
  const auto detail = ShowCharaDataEntity::GetRandomShowDetail(eventSceneEntity->CharacterShowCode);
  if (!detail) {
    Debug::LogErrorFormat("EventSceneMst.CharacterShowCode={0} で指定された表示キャラ情報がありません",
                          eventSceneEntity->CharacterShowCode);
    return std::nullopt;
  }
  const auto voice = VoiceMstModelRepository::Instance()->GetMstById(detail->voiceMstId);
  // Logged just for an id above 0, since a detail may have no voice at all.
  if (!voice && detail->voiceMstId > 0)
    Debug::LogErrorFormat("該当のShowCharaDetailMstId:{0} の voiceMstId:{1} がありません", detail->showCharaDetailMstId,
                          detail->voiceMstId);
  return {{detail->character, detail->presetName, detail->talk, voice ? voice->cueSheetName : "",
           voice ? voice->cueName : ""}};
}

void EventMenuController::OnClickShop() {
  const auto shop = MakeShared<ShopTransitionData>();
  shop->ShopType = ShopTransitionData::Type::TYPE_EVENT;
  // The shop receives the event's item, the same one whose icon and count the button shows.
  shop->ItemMstId = eventSceneEntity->EventItemId;
  QuestScreen::Leave(*this, SceneName::ShopList, shop);
}

void EventMenuController::OnClickMission() {
  const auto missions = MakeShared<MissionTransitionData>();
  missions->Category = kTimeLimitedMissions;
  missions->LimitedType = kEventMissions;
  QuestScreen::Leave(*this, SceneName::MissionTop, missions);
}

void EventMenuController::OnClickContent(const Content& content) {
  // Holds its own copy of the content, because a popup may call it long after this method has
  // returned.
  const Callback<> enter = Guard([this, content] { QuestScreen::Leave(*this, content->SceneName, content->InitData); });
  const auto& lock = content->OpenRequirement;
  // Three cases: without a requirement the content opens at once, without a jump button the popup
  // merely states the condition, and with one its OK button runs enter.
  if (!lock) return enter();
  if (!lock->IsShownJumpButton)
    return PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, lock->RequireQuestMessage, "開放条件");
  PopupManager::Instance()->OpenPopupOkNo(EnumPopupType::Normal, lock->RequireQuestMessage, "開放条件", enter, nullptr,
                                          nullptr, lock->RequirePopupOkText);
}

}  // namespace Lumo
