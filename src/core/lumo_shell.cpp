#include "core/lumo_shell.h"

#include "api/app_api_event_handler.h"
#include "api/retry_manager.h"
#include "core/app_config.h"
#include "core/constants/common_const.h"
#include "core/preference_backup.h"
#include "core/save/player_mng.h"
#include "core/save/pref_store_key.h"
#include "data/player/user_inventory_manager.h"
#include "data/player/user_repositories.h"
#include "data/storage/data_repair_manager.h"
#include "data/storage/master_data_manager.h"
#include "engine/scene/host.h"
#include "engine/scene/scenes.h"
#include "kits/media/web_installer.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "platform/login/telmo_mng.h"
#include "platform/playkit/play_kit_account.h"
#include "platform/web/web_view_controller.h"
#include "resource/download/resource_entry_manager.h"
#include "resource/file_util.h"
#include "resource/loader/image_loader.h"
#include "resource/mdw_mng.h"
#include "resource/movie/mdw_movie_mng.h"
#include "resource/resource_mng.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/character/rich_spine_asset_pool.h"
#include "screen/coroutine_manager.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/filter_manager.h"
#include "screen/overlay/supress_loading_cover.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

void ShowLoadingCover(bool shown) {
  if (FilterManager::HasInstance()) FilterManager::Instance()->SetActiveCover(shown);
}

// The screen being left would go on with its loads, whose downloads cannot start once the player is logged out: it
// stops where it is, until the next screen replaces it.
void StopLeftScreen() {
  const Ref<Scene> screen = Scenes::Active();
  if (!screen || screen->Name() == SceneName::Common) return;
  for (const Ref<SceneObject>& root : screen->Roots()) root->SetActive(false);
}

// A change under way refuses any other, and a screen entered after the logout would wait for a login for good.
Routine ScreenChangeEnd() {
  if (!SceneLoader::HasInstance()) co_return;
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  co_await While([&] { return loader && loader->IsLoadingScene; });
}

void CloseAllPopups() {
  if (PopupManager::HasInstance()) PopupManager::Instance()->CloseAllPopupViews();
}

void ReleaseLoadedAssets() {
  if (CommonController::HasInstance()) CommonController::Instance()->DestroyAllCacheBgView();
  RichSpineAssetPool::ReleaseCacheAll();
  UserDataModelRepository::Instance()->ClearCache();
  if (ResourceMng::IsInstanced()) ResourceMng::Instance()->ClearAll();
  // The loads of the screens left behind stop first: with their images forgotten they would begin again, for a player
  // who is not logged in and cannot fetch them.
  if (ImageLoader::HasInstance()) {
    ImageLoader::Instance()->CancelAllLoading();
    ImageLoader::Instance()->ClearAllImage();
  }
}

}  // namespace

void LumoShell::OnCreate() {
  SingletonSceneAgent::OnCreate();
  AppConfig::Initilize();
}

bool LumoShell::IsReadyTelmo() const { return TelmoMng::IsInstanced(); }
bool LumoShell::IsReadyFileSystem() const { return MdwMng::IsInstanced() && MdwFsWebInstaller::IsInitialized(); }
bool LumoShell::IsReadySoundSystem() const { return MdwSoundMng::IsInstanced() && MdwSoundMng::Instance()->IsSetup; }
bool LumoShell::IsReadyMovieSystem() const { return MdwMovieMng::IsInstanced(); }
bool LumoShell::IsReadyUserAccount() const { return IsReadyTelmo() && TelmoMng::Instance()->IsLoggedIn(); }
bool LumoShell::IsReadyUserData() const { return IsReadyTelmo() && DataRepairManager::Instance()->IsValid(); }

bool LumoShell::RestartApp() { return Restart(SceneName::Top); }

bool LumoShell::RestartAppFromSplashScene() { return Restart(SceneName::SplashScreen); }

bool LumoShell::Restart(const std::string& sceneName) {
  if (!IsReadySystem()) return false;
  FilterManager::Instance()->CanvasFilterView(true, 5);
  PopupManager::Instance()->SetActiveMiniLoading(true);
  StartRoutine(restartApp(sceneName));
  return true;
}

Routine LumoShell::restartApp(std::string sceneName) {
  ShowLoadingCover(true);
  // A change that is under way is let in while the player is still logged in, and then stopped with the rest.
  co_await ScreenChangeEnd();
  StopLeftScreen();
  TelmoMng::Instance()->Logout();
  // None of the old login's calls is sent again, not from the error queue by a later retry either.
  AppAPIEventHandler::EndCallsOfTheLogin();
  RetryManager::Instance()->Reset();
  MasterDataManager::Instance()->Abort();
  DataRepairManager::Instance()->Abort();
  co_await RestartSound();
  CloseAllPopups();
  ReleaseLoadedAssets();
  ShowLoadingCover(false);
  // One begun meanwhile, as at the end of a screen's closing animation, would refuse this change.
  co_await ScreenChangeEnd();
  if (SceneLoader::HasInstance()) SceneLoader::Instance()->StartChangeSceneClearHistory(sceneName, nullptr);
}

Routine LumoShell::RestartSound() {
  co_await MdwSoundMng::Instance()->Shutdown();
  co_await MdwSoundMng::Instance()->Setup();
  co_await Until([this] { return IsReadySoundSystem(); });
}

void LumoShell::QuitApp() { Host::Quit(); }

void LumoShell::ClearData() {
  const PreferenceBackup backup;
  EraseUserDependData();
  backup.Restore();
  WebViewController::SetIsSetupAfterCleaned(true);
  Preferences::Save();
  ClearExternalFiles();
}

RoutineHandle LumoShell::ClearDataAtOnline() {
  return CoroutineManager::Instance()->InvokeCoroutine(WipeWhileOnline(true));
}

RoutineHandle LumoShell::ForgetPlayerAtOnline() {
  return CoroutineManager::Instance()->InvokeCoroutine(WipeWhileOnline(false));
}

Routine LumoShell::WipeWhileOnline(bool keepsOptions) {
  ShowLoadingCover(true);
  if (keepsOptions) {
    ClearData();
  } else {
    EraseUserDependData();
    Preferences::Save();
    ClearExternalFiles();
  }
  PlayerMng::Instance()->RestoreSaveData();
  PlayerMng::Instance()->Initialize();
  Preferences::SetInt(PrefStoreKey::NoCachedData, CommonConst::iCacheisEmpty);
  co_await RestartSound();
  ResourceEntryManager::Instance()->Invalidate();
  ShowLoadingCover(false);
}

void LumoShell::EraseAllLocalData() {
  if (IsReadySoundSystem()) {
    MdwSoundMng::Instance()->StopBgm(0.5f);
    MdwSoundMng::Instance()->RemoveQueSheet(false);
  }
  Preferences::DeleteAll();
  FileUtil::DeleteCache();
}

void LumoShell::EraseUserDependData() {
  EraseAllLocalData();
  ClearAllModelRepositoryCache();
}

void LumoShell::FullReset() {
  PlayKitAccount::ResetAuthorization();
  EraseUserDependData();
  QuitApp();
}

void LumoShell::ClearAllModelRepositoryCache() { RepositoryCore::ClearAllCaches(); }

void LumoShell::InvalidateDatabase() {
  MasterDataManager::Instance()->Invalidate();
  ResourceEntryManager::Instance()->Invalidate();
  DataRepairManager::Instance()->InvalidateAll();
}

void LumoShell::SyncGemBalance() {
  if (!UserInventoryManager::HasInstance()) return;
  gemBalanceSync.Stop();
  gemBalanceSync = StartRoutine(syncGemBalance());
}

// The stones change on the server, and nothing else asks for them until they change again: a balance that could not
// be fetched is asked for again a little later, so that the header does not go on showing the old one.
Routine LumoShell::syncGemBalance() {
  constexpr int kAttempts = 4;
  constexpr float kFirstPauseSeconds = 3;
  for (int attempt = 1;; ++attempt) {
    if (!UserInventoryManager::HasInstance()) co_return;
    co_await UserInventoryManager::Instance()->ReloadGemBalance([] {
      if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->ReloadHeaderData();
    });
    if (attempt == kAttempts || !UserInventoryManager::Instance()->IsGemBalanceOutdated()) co_return;
    co_await RealSeconds(kFirstPauseSeconds * static_cast<float>(attempt));
  }
}

void LumoShell::HideAllOverlayingRaycastTargets() {
  if (FilterManager::HasInstance()) FilterManager::Instance()->SetActiveMiniLoading(false);
  ShowLoadingCover(false);
  CloseAllPopups();
  if (!TutorialViewManager::HasInstance()) return;
  const Ref<TutorialViewManager> tutorial = TutorialViewManager::Instance();
  tutorial->SetActive(false);
  tutorial->SetActiveButton(false);
  tutorial->SetActiveGuideChara(false);
}

void LumoShell::SupressLoadingCover() {
  SceneObject::Create("SupressLoadingCover")->AddComponent<Lumo::SupressLoadingCover>();
}

}  // namespace Lumo
