// The title's start sequence, from the tap to the closing animation.
#include "outgame/title/title_start.h"
#include "api/answer.h"
#include "api/app_api_event_handler.h"
#include "api/endpoints/challenge_cup_api.h"
#include "api/endpoints/pvp_api.h"
#include "api/endpoints/quest_battle_data_api.h"
#include "api/endpoints/user_api.h"
#include "api/recovery/error_api_sync_logic.h"
#include "api/recovery/error_api_sync_manager.h"
#include "api/retry_manager.h"
#include "api/server_time_utility.h"
#include "base/strings.h"
#include "battle/data/battle_local_save_utility.h"
#include "battle/data/battle_parameters.h"
#include "battle/mode/arena_kept_finish.h"
#include "battle/mode/boss_kept_finishes.h"
#include "battle/mode/limited_arena_finish.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "data/player/player_id.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/storage/master_data_manager.h"
#include "engine/routine/wait_marks.h"
#include "outgame/title/top_views.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "platform/login/telmo_mng.h"
#include "platform/native/adjust_tracking_logic.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/patient_wait.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/transition/quest_transition_data.h"
#include "screen/ui_sound.h"

namespace Lumo {

namespace {

void ShowSpinner(bool isShown) { PopupManager::Instance()->SetActiveMiniLoading(isShown); }
bool hasLoggedIn() { return TelmoMng::IsInstanced() && TelmoMng::Instance()->IsLoggedIn(); }
bool IsOutdated() { return !LumoShell::Instance()->IsUpToDateApp(); }

void LogReasons(const Errors& errors) {
  for (const auto& error : errors) Debug::LogError(error->reason);
}

// A key that stays is tried again at the next start. One that the server refuses, as it does a damaged id, names no
// battle of the player's: asking again would only be refused again at every start. A battle that was decided is not
// given up: the finish kept beside its id is sent again instead (arena_kept_finish.h). A battle given up is lost as a
// defeat is, with what a defeat gives, of which the quit's answer says nothing: what its row names is fetched again.
void QuitOpenBattle(const std::string& key, void (*quit)(int64_t, const OnSuccess<PvpQuitBattleRes>&, const OnError&),
                    const std::string& path) {
  if (!Preferences::HasKey(key) || ArenaKeptFinish::Kept(key)) return;
  const auto forget = [key] {
    Preferences::DeleteKey(key);
    Preferences::Save();
  };
  const auto counted = [forget, path] {
    forget();
    ErrorApiSyncManager::SettleNow(path);
  };
  const auto refused = [forget](const Errors& errors) {
    if (AppAPIEventHandler::IsMaintenanceRefusal(errors)) return;  // the server did not look at it: tried again
    for (const auto& error : errors) Debug::LogWarning(error->reason);
    forget();
  };
  const int64_t battleId = str::TryParseLong(Preferences::GetString(key)).value_or(0);
  quit(battleId, Unowned(counted), Unowned(refused));
}

// The battles that were decided and whose finishes the server has not taken yet.
Routine SendKeptFinishes() {
  co_await ArenaKeptFinish::SendRegularAgain();
  co_await ArenaKeptFinish::SendCupAgain();
  co_await BossKeptFinishes::SendAgain();
  co_await LimitedArenaFinish::SendKept();
}

// Settles the calls that an earlier run left unfinished. Their answers would also have said whether the stones
// changed, so the stones are asked for again too. A settling given up, as a maintenance or a restart calls off every
// call of the login, ends the start: what called it off takes over, and the next start settles the calls again.
Routine SettleUnfinishedCalls() {
  const bool anyUnfinished = !RecoverApiRepository::Instance()->allRecordList().empty();
  const auto settling = MakeShared<ErrorApiSyncManager::Settling>();
  co_await ErrorApiSyncManager::RetryApiCheck(settling);
  if (settling->givenUp) co_await StopRoutine();
  if (anyUnfinished) LumoShell::Instance()->SyncGemBalance();
}

// The stones that the screens show: a balance that the query at login could not get is asked for again before the
// player leaves the title. One that still does not come is asked for by the screens that need it.
Routine GetGemBalance() {
  constexpr int kAttempts = 2;
  const Ref<UserInventoryManager> inventory = UserInventoryManager::Instance();
  for (int attempt = 0; attempt < kAttempts && !inventory->HasGemBalance(); ++attempt)
    co_await inventory->AskForGemBalance();
}

}  // namespace

Routine TitleStart::BeginStart() {
  const WaitMarks::Working working("the title's checks");
  ShowSpinner(true);
  objTouchScreen->SetActive(false);
  isBusy = true;
  co_await checks.Passing(&TitleChecks::checkVersion);
  co_await checks.Passing(&TitleChecks::checkOuterMaintenance);
}

// The point that a failed download returns to.
Routine TitleStart::LogIn(Operation previous) {
  isBusy = true;
  if (previous && previous->IsFailed()) {
    Lifetime here;
    bool closed = false;
    const Callback<> close = here.Guard([&] { closed = true; });
    RetryManager::Instance()->ShowCustomNetworkErrorDialog(Localize("通信エラー"),
                                                           Localize("電波の良いところで\n再度お試しください。"),
                                                           Localize("リトライ"), close, close);
    co_await Until([&] { return closed; });
    ShowSpinner(true);
  }
  const WaitMarks::Working working("the login");
  co_await TelmoMng::Instance()->AttemptLoginUntilDone();
}

Routine TitleStart::startGame() {
  co_await BeginStart();
  bool isUserDataStored = false;
  Operation operation;
  do {
    co_await LogIn(operation);
    if (!hasLoggedIn()) co_return GiveUpStart();
    if (IsOutdated()) co_return OpenUpdatePopup();
    co_await checks.Passing(&TitleChecks::checkInnerMaintenance);

    if (!isUserDataStored) {
      operation = MakeShared<AppApiOperation>();
      co_await GetUserData(operation);
      isUserDataStored = operation->IsSucceeded();
      if (!isUserDataStored) continue;
    }
    co_await SettleUnfinishedCalls();
    co_await SendKeptFinishes();
    if (restoreSavedBattleCheckPoint()) co_await OfferResume();
    QuitOpenBattle("ArenaBattle_BattleId", &PvpApi::PvpQuitBattle, Endpoints::PvpQuitBattle.path);
    QuitOpenBattle("ArenaBattle_ChallengeCup_BattleId", &ChallengeCupApi::QuitBattle,
                   Endpoints::ChallengeCupBattleQuit.path);
    if (TutorialManager::isTutorial() && TutorialManager::GetCurrentStep() <= TutorialStep::Start_Adv01)
      co_return AskForConsent();

    operation = AppApiOperation::Run(&GetMasterData);
    co_await AwaitPatiently(Unowned([operation] { return operation->IsDone(); }));
    if (IsOutdated()) co_return GiveUpStart();
  } while (operation->IsFailed());

  onDataReady();
  co_await GetGemBalance();
  co_await DownloadCommonSounds();
  FinishStart();
}

// The two sound sheets that every screen plays from, fetched side by side.
Routine TitleStart::DownloadCommonSounds() {
  const WaitMarks::Working working("the common sounds");
  const Ref<MdwSoundMng> sounds = MdwSoundMng::Instance();
  const RoutineHandle common = host.StartRoutine(sounds->DownloadSoundFileCo("common", "", "Se"));
  const RoutineHandle menu = host.StartRoutine(sounds->DownloadSoundFileCo("menu_common", "", "Se"));
  co_await common;
  co_await menu;
}

Routine TitleStart::startTutorial() {
  BackButtonManager::Instance()->SetDisable();
  co_await BeginStart();
  Operation operation;
  do {
    co_await LogIn(operation);
    if (!hasLoggedIn()) co_return GiveUpStart();
    co_await SettleUnfinishedCalls();
    co_await checks.Passing(&TitleChecks::checkInnerMaintenance);
    operation = AppApiOperation::Run(&GetMasterData);
    co_await AwaitPatiently(Unowned([operation] { return operation->IsDone(); }));
    if (IsOutdated()) co_return GiveUpStart();
  } while (operation->IsFailed());
  FinishStart();
}

Routine TitleStart::GetUserData(Operation operation) {
  const WaitMarks::Working working("the player's data");
  if (const auto stored = UserDataModelRepository::Instance()->GetUserData()) logoutFriendPoint = stored->friendPoint;
  const auto answer = co_await Answer(UserApi::GetUserData, kErrorsHere, kErrorsHere);
  if (!answer) co_return;
  const auto user = UserDataModelRepository::Instance()->GetUserData();
  if (!user) co_return;
  Preferences::SetString(PrefStoreKey::PlayerIdLocalCache, user->playerId);
  ShowPlayerId();
  operation->MarkAsSucceeded();
}

Routine TitleStart::GetMasterData(Operation operation) {
  const WaitMarks::Working working("the master data");
  const Ref<MasterDataManager> masterData = MasterDataManager::Instance();
  const RoutineHandle reload =
      masterData->ReloadMasterData(Unowned([operation] { operation->MarkAsNetworkErrorOccured(); }), false);
  if (!reload) co_return;
  co_await reload;
  if (!masterData->IsReloadSucceeded()) co_return;
  SceneLoader::Instance()->IsStartDataDownloadFinished = true;
  operation->MarkAsSucceeded();
}

void TitleStart::OpenUpdatePopup() {
  LumoShell::Instance()->SupressLoadingCover();
  PopupManager::Instance()->OpenUpdateAppPopup(EnumPopupType::NoCloseButton);
}

// The title waits for the next tap.
void TitleStart::GiveUpStart() {
  TapStateSetBusy(false);
  objTouchScreen->SetActive(true);
  BackButtonManager::Instance()->SetEnable();
  ShowSpinner(false);
}

void TitleStart::FinishStart() {
  onClosing();
  ChangeUiMenu(false);
  BackButtonManager::Instance()->SetDisable();
  topAnimatorController->TitleTouchStartAnimation();
  ShowSpinner(false);
}

void TitleStart::AskForConsent() {
  isPolicyAccepted = false;
  PopupManager::Instance()->OpenPopup(EnumPopupType::Normal, objPolicyView, "利用規約への同意", host.Guard([this] {
    if (!isPolicyAccepted) GiveUpStart();
  }));
  ShowSpinner(false);
}

void TitleStart::OnClickAcceptPolicy() {
  if (std::exchange(isPolicyAccepted, true)) return;
  AdjustTrackingLogic::SendOnTermsOfService();
  Close(objPolicyView);
  host.StartRoutine(startTutorial());
}

bool TitleStart::restoreSavedBattleCheckPoint() {
  if (!hasLoggedIn()) return false;
  BattleLocalSaveUtility& saves = *BattleLocalSaveUtility::Instance();
  questBattleSaveData = saves.GetQuestBattleData();
  questBattleSavePartyData = saves.GetQuestPartyData();
  if (!questBattleSaveData || !questBattleSavePartyData) return false;
  if (questBattleSaveData->saveTime.empty()) return true;

  const std::optional<DateTime> saved = DateTime::TryParse(questBattleSaveData->saveTime);
  if (!saved) {
    Debug::LogError("クエスト保存時間変換失敗 : " + questBattleSaveData->saveTime);
    return false;
  }
  if (ServerTimeUtility::Now() - *saved <= TimeSpan::FromDays(BattleLocalSaveUtility::SaveDaysTerm)) return true;
  saves.DeleteQuestSaveData();
  return false;
}

Routine TitleStart::OfferResume() {
  Lifetime here;
  bool declined = false;
  PopupManager::Instance()->OpenPopup(EnumPopupType::NoCloseButton, questBattleResume, "",
                                      here.Guard([&] { declined = isButtonEnable; }), [] { ShowSpinner(false); });
  co_await Until([&] { return declined; });
  ShowSpinner(true);
}

void TitleStart::OnClickQuestBattleResumeButtonYes() {
  if (!isButtonEnable) return;
  questBattleSavePartyData->ConvertToTempData(host.Guard([this](bool isConverted) {
    isConverted ? ResumeBattle() : Debug::LogError("クエストバトルの再開に失敗しました。");
  }));
}

void TitleStart::ResumeBattle() {
  if (!std::exchange(isButtonEnable, false)) return;
  const Ref<QuestParameter> quest = QuestParameter::Instance();
  quest->questBattleDataId = questBattleSaveData->questBattleDataId;
  quest->questType = questBattleSaveData->questType;
  quest->is5on = questBattleSaveData->is5on;
  quest->questBattleSaveData = questBattleSaveData;
  Close(questBattleResume);
  SceneLoader::Instance()->AddBackScene(SceneName::Home, SceneName::QuestSceneList, nullptr);
  Scenes::Load(quest->questType == QuestTransitionData::TYPE_CONDITIONS ? "ConditionalQuestBattle"
               : quest->questType == QuestTransitionData::TYPE_HEXA     ? "HexaQuestBattle"
                                                                        : "QuestBattle");
  ShowSpinner(false);
}

void TitleStart::OnClickQuestBattleResumeButtonNo() {
  const auto onAnswer = [this](const Shared<UpdateQuestBattleStatusRes>& res) {
    if (!res->isSuccess) return EngineLog::Warning("バトルステータスの更新に失敗しました。");
    BattleLocalSaveUtility::Instance()->DeleteQuestSaveData();
    Close(questBattleResume);
  };
  QuestBattleDataApi::UpdateQuestBattleStatus(questBattleSaveData->questBattleDataId, QuestBattleStatus::ResultLosing,
                                              0, host.Guard(onAnswer), &LogReasons);
}

void TitleStart::ShowPlayerId() {
  idText->SetText(PlayerIdText(Preferences::GetString(PrefStoreKey::PlayerIdLocalCache)));
  if (idText->Text().empty()) objIdBlock->SetActive(false);
}

void TitleStart::ChangeUiMenu(bool uiState) {
  objIdBlock->SetActive(uiState && !idText->Text().empty());
  for (const auto& part : {objMenuButton, ObjAppVersionBlock, objViewBlock}) part->SetActive(uiState);
}

void TitleStart::TapStateSetBusy(bool tapstate) {
  ChangeUiMenu(!tapstate);
  isBusy = tapstate;
}

void TitleStart::Close(const Ref<SceneObject>& popup) { popup->GetComponent<PopupInner>()->ClosePopup(); }

}  // namespace Lumo
