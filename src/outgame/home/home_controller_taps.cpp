// The home screen's taps: the gates whose screens read their backgrounds ahead, the news, the character room, the
// check-in missions, the lucky box, an event's banner and a character's voice, and the back key. Here too the content
// tutorials are marked done, since that writes the save entries that the taps write.
#include "api/endpoints/support_api.h"
#include "api/retry_manager.h"
#include "api/server_time_utility.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "core/lumo_shell.h"
#include "core/save/player_mng.h"
#include "core/save/pref_store_key.h"
#include "data/entity/event/event_scene_mst_entity.h"
#include "data/master/event_repositories.h"
#include "data/master/voice_repositories.h"
#include "data/player/user_repositories.h"
#include "engine/storage/preferences.h"
#include "outgame/event/event_menu_transition_data.h"
#include "outgame/home/home_controller.h"
#include "outgame/home/home_view.h"
#include "outgame/mission/mission_controller.h"
#include "outgame/present/present_controller.h"
#include "outgame/quest/select/quest_select_controller.h"
#include "outgame/story/story_select_controller.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/mdw_sound_mng.h"
#include "resource/sound/voice_room_manager.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/scene/scene_name.h"
#include "screen/transition/shop_transition_data.h"

namespace Lumo {

namespace {

void Toast(const std::string& message) { AlertMessageManager::Instance()->Show(message); }

bool IsLocationEventOpen() { return LocationEventScheduleMstModelRepository::Instance()->IsLocationMissionOpen(); }

}  // namespace

// The screens behind the menu's gates read their backgrounds and characters while home fades out, so that each takes
// taps as soon as it shows.
void HomeController::OnClickQuest() {
  QuestSelectController::LoadBackgroundsAhead();
  Leave(SceneName::QuestTop, MakeShared<BaseInitialData>());
}

void HomeController::OnClickStory() {
  StorySelectController::LoadBackgroundsAhead();
  Leave(SceneName::StoryTop, MakeShared<BaseInitialData>());
}

void HomeController::OnClickPresent() {
  PresentController::LoadBackgroundsAhead();
  Leave(SceneName::PresentTop);
}

void HomeController::OnClickMission() {
  MissionController::LoadBackgroundsAhead();
  Leave(SceneName::MissionTop);
}

void HomeController::OnClickInformation() {
  Preferences::SetString(PrefStoreKey::ViewedInformationTime, ServerTimeUtility::Now().ToString());
  Preferences::Save();
  OpenInformationWebView(Method(this, &HomeController::RefreshNewsBadge));
}

void HomeController::OnClickCharacter() {
  PlayerMng::Instance()->VoiceRoomDataLsd.Value->IsCharacterRoomOpen = isCharacterRoomOpen;
  Leave(SceneName::CharacterRoom);
}

void HomeController::OnClickCheckInMission() {
  if (IsLocationEventOpen()) return Leave("LocationMission");
  Toast("報酬受取期間は終了しました。");
  checkInMissionButton->SetActive(false);
}

void HomeController::OnClickLuckyBox() {
  if (!helpBoxController->GetAllowHelpBox())
    return Toast("現在購入中です。期間終了5日前から継続購入することができます。");
  if (!helpBoxController->IsLimitTime()) {
    auto& flags = PlayerMng::Instance()->CommonFlagOptionLsd;
    flags.Value->ViewedSpecialItemPage = true;
    flags.Save();
  }
  const auto store = MakeShared<ShopTransitionData>();
  store->ShopType = ShopTransitionData::Type::TYPE_SPECIAL;
  store->ShopHeaderName = "スペシャルアイテムを購入";
  Leave(SceneName::ShopList, store);
}

void HomeController::OnClickEventScene(int eventSceneMstId) {
  const auto row = EventSceneMstModelRepository::Instance()->GetByMstId(eventSceneMstId);
  if (!row) return;
  if (!EventSceneMstEntity(row).IsOpen()) return Toast(row->eventName + " の開催は終了しました");
  const auto data = MakeShared<EventMenuTransitionData>();
  data->EventSceneMstId = eventSceneMstId;
  Leave(SceneName::EventMenu, data);
}

// An open news page has had the key already, like every popup.
bool HomeController::ExecBeforeChangeView() {
  if (!TutorialViewManager::Instance()->CheckTutorial() && homeView->GetActiveCharaView())
    LumoShell::Instance()->RestartApp();
  return true;
}

void HomeController::OnPlayCharacterVoice(int voiceMstId) {
  const auto voice = VoiceMstModelRepository::Instance()->GetMstById(voiceMstId);
  if (!voice) return Debug::LogErrorFormat("指定された VoiceMstId={0} は存在しません", voiceMstId);
  MdwSoundMng::Instance()->StopVoice(0.5f);
  MdwSoundMng::Instance()->PlayVoice(voice->cueSheetName, voice->cueName);
  VoiceRoomManager::Instance()->AddDataByCueData(voice->cueSheetName, voice->cueName);
}

void HomeController::CompleteContentTutorials() {
  constexpr int kDone = CommonConst::USER_TUTORIAL_COMPLETE;
  const auto store = [](const Shared<SupportUserTutorialDataRes>& res) {
    if (res->userTutorialData) UserTutorialDataRepository::Instance()->InsertOrReplace(res->userTutorialData);
    auto& flags = PlayerMng::Instance()->CommonFlagOptionLsd;
    flags.Value->IsFirstTutorial1_3 = true;
    flags.Save();
  };
  // Every entry sends the flags again, so a call that fails once this visit of home has gone is called off: a late
  // time-out must not restart the game over a battle that the player went on to.
  Support::TutorialApi::DebugChangeStatus(store, nullptr, kDone, kDone, kDone, kDone, kDone,
                                          RetryManager::ShowDefaultNetworkErrorWhile(Watch()));
}

}  // namespace Lumo
