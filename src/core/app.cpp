/*
 * Starts the application's managers and handles events that concern the whole application. AppInit
 * creates the App once, and the App then builds its managers in a fixed order and listens to the
 * log. A logged exception leads to a dialog whose answer restarts the game from the splash scene.
 * Separately, PauseManager reloads master data on return to the foreground, and AutoStartGame
 * starts a title after a time limit.
 */
#include "core/app.h"

#include "api/http/reachability.h"
#include "api/retry_manager.h"
#include "base/seq.h"
#include "core/constants/common_const.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/player_mng.h"
#include "core/save/pref_store_key.h"
#include "core/util/go_util.h"
#include "data/storage/master_data_manager.h"
#include "engine/scene/host.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "platform/login/telmo_mng.h"
#include "platform/purchase/product_controller.h"
#include "resource/mdw_mng.h"
#include "resource/movie/mdw_movie_mng.h"
#include "resource/resource_mng.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/patient_wait.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

std::string ErrorMessage() {
  std::string message =
      Localize("予期せぬエラーが発生しました。") + "\n" + Localize("「OK」タップでアプリを再起動します。");
  // A player who cannot get past the splash screen has no other way to tell the support desk who they are.
  const std::string playerId = Preferences::GetString(PrefStoreKey::PlayerIdLocalCache);
  if (Scenes::ActiveName() == SceneName::SplashScreen && !playerId.empty())
    message += "\n\n" + Localize("プレイヤーID : ") + playerId;
  return message;
}

void RestartAfterError() {
  // An error can come before the sound system is up, so the confirming sound is played only once
  // it is ready.
  if (LumoShell::Instance()->IsReadySoundSystem())
    MdwSoundMng::Instance()->PlaySeStreamingAssets("common", "se_confirm");
  // The retry state is cleared first, so that nothing of the failed session is carried into the
  // restarted one.
  RetryManager::Instance()->Reset();
  LumoShell::Instance()->RestartAppFromSplashScene();
}

}  // namespace

void AppInit::OnCreate() {
  // Returning to the splash scene creates another AppInit. The check keeps the existing App, and
  // the AppInit removes its own object either way.
  if (!App::IsInstanced()) GoUtil::CreatePrefab<App>("AppFw/App/AppPF");
  Object()->Destroy();
}

void App::OnCreate() {
  Object()->KeepAcrossScenes();
  // Listening begins before the base class starts up, so an exception logged during that start
  // already reaches HandleLog.
  Host::Logged().Add(Method(this, &App::HandleLog));
  MbSingleton::OnCreate();
}

void App::MbSingletonInitialize(bool isInit) {
  try {
    if (isInit) Initialize();
  } catch (const std::exception& error) {
    Debug::LogError(std::string("初期化失敗:") + error.what());
    // Rethrown so that the caller learns of the failure. The base class's step below is then
    // skipped.
    throw;
  }
  MbSingleton::MbSingletonInitialize(isInit);
}

void App::Initialize() {
  const Ref<MdwMng> middleware = GoUtil::CreatePrefab<MdwMng>("AppFw/Resource/MdwMngPF", Object());
  const int overrideMusic =
      Preferences::GetInt(PrefStoreKey::IOsOverrideIPodMusic, CommonConst::iOverrrideIPodMusicOff);
  // The stored music setting must reach the middleware before ManualInit. A player who has never
  // chosen gets the off value.
  middleware->SetIosOverrideIPodMusic(overrideMusic == CommonConst::iOverrrideIPodMusicOn);
  middleware->ManualInit();
  GoUtil::CreatePrefab<ResourceMng>("", Object());
  GoUtil::CreatePrefab<MdwSoundMng>("AppFw/Sound/MdwSoundMngPF", Object());
  GoUtil::CreatePrefab<MdwMovieMng>("", Object());
  GoUtil::CreatePrefab<PlayerMng>("", Object());
  GoUtil::CreatePrefab<TelmoMng>("", Object());
  // Set last: if creating any manager throws, IsInit stays false.
  IsInit = true;
}

void App::HandleLog(const LogEntry& entry) {
  // While one dialog is still waiting to be shown, further exceptions start no second one. The
  // text is made here, so it reflects the scene in which the error happened.
  if (entry.level == LogLevel::Exception && !heldDialog.IsRunning())
    heldDialog = StartRoutine(ShowErrorDialog(ErrorMessage()));
}

Routine App::ShowErrorDialog(std::string message) {
  // An exception can occur before the popup manager exists, so the dialog waits for it.
  co_await Until(PopupManager::HasInstance);
  try {
    // The loading cover is held back so that it does not hide the dialog.
    LumoShell::Instance()->SupressLoadingCover();
    RetryManager::Instance()->ShowCustomNetworkErrorDialog(Localize("エラー"), message, "OK", &RestartAfterError,
                                                           &RestartAfterError);
  } catch (const std::exception& error) {
    Debug::LogError(error.what());  // not as an exception, which would lead back here
  }
}

void PauseManager::OnPause(bool paused) {
  // Runs on resuming only. HasInstance is tested before PopupManager is used further down, so the
  // order of these checks matters.
  if (paused || !PopupManager::HasInstance() || !Reachability::Reachable()) return;
  if (TutorialManager::Instance()->isTutorial() || PopupManager::Instance()->IsWebView()) return;
  if (!isNoUpdateScene() && !IsPurchaseProcessing()) StartRoutine(downloadRemoteData());
}

bool PauseManager::isNoUpdateScene() {
  constexpr std::array noUpdateScenes = {"SplashScreen", "Top",         "Loading",     "Battle",
                                         "Tessel",       "Information", "Maintenance", "LocationMission"};
  const std::string current = SceneLoader::Instance()->GetCurrentSceneName();
  // Matches part of a name, so "Battle" also excludes any scene whose name merely contains it. A
  // new scene name containing one of these words will skip the reload too.
  return seq::Any(noUpdateScenes, [&](const char* name) { return str::Contains(current, name); });
}

bool PauseManager::IsPurchaseProcessing() {
  const auto store = Scenes::FindComponent<PurchasePlayKitProductController>();
  // Without a product controller in the scenes, no purchase can be under way.
  return store && store->IsProcessing();
}

// The reload gives its calls the downloads' long bound: a manifest that the server holds asks the player, as the
// title's does, rather than leaving the screen covered until the bound.
Routine PauseManager::downloadRemoteData() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const RoutineHandle reload = MasterDataManager::Instance()->ReloadMasterData(&RetryManager::OfferRetry, true);
  // The handle is captured by value, and the loading mark stays up until the reload has stopped
  // running.
  co_await AwaitPatiently(Unowned([reload] { return !reload.IsRunning(); }));
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void AutoStartGame::OnFrame() {
  // The time is compared before this frame is added, so even a limit of 0 lets the first frame
  // pass and calls title from the second on.
  if (time > timeLimit) title();
  time += Time::Delta();
}

}  // namespace Lumo
