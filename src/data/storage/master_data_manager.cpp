/*
 * Brings the master tables up to date and loads them into memory. A reload asks for the manifest,
 * stores a new asset version, reloads the entry list for it, downloads and caches the tables, and
 * last has DataRepairManager fetch the player's tables. `updatedTables` carries from the download
 * to the caching which tables had no file before. One reload runs at a time, guarded by
 * `isUpdate`, and `isReloadSucceeded` turns true only if the repair ends valid.
 */
#include "data/storage/master_data_manager.h"

#include <chrono>

#include "api/answer.h"
#include "api/app_api_operation.h"
#include "api/endpoints/resource_manifest_api.h"
#include "api/http/connection_config.h"
#include "api/retry_manager.h"
#include "base/seq.h"
#include "core/container.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/lumo_shell.h"
#include "core/save/pref_store_key.h"
#include "data/storage/data_repair_manager.h"
#include "data/storage/model_repository_base.h"
#include "engine/scene/host.h"
#include "engine/storage/preferences.h"
#include "platform/login/telmo_mng.h"
#include "platform/web/web_view_controller.h"
#include "resource/download/resource_download_connection_config.h"
#include "resource/download/resource_entry_manager.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

using Clock = std::chrono::steady_clock;
// Checked between tables, not within one: a table that takes 30 ms still finishes in its frame,
// and the next one waits for a new frame.
constexpr std::chrono::milliseconds kPrimingTimePerFrame{10};

// Compares parts of names, so each scene with "Battle" anywhere in its name blocks a reload.
bool IsNoUpdateScene() {
  constexpr const char* kNameParts[] = {"SplashScreen", "Loading",     "Battle",         "Tessel",
                                        "Information",  "Maintenance", "LocationMission"};
  const std::string scene = SceneLoader::Instance()->GetCurrentSceneName();
  return seq::Any(kNameParts, [&](const char* part) { return str::Contains(scene, part); });
}

bool IsOnTitle() { return SceneLoader::Instance()->GetCurrentSceneName() == "Top"; }

// False when the popup has to wait because the player is reading a web page.
bool AskToUpdateApp() {
  const auto popups = PopupManager::Instance();
  // Tested before the back button is disabled, so that the player can still leave the web page.
  if (popups && popups->Object()->GetComponentInChildren<WebViewController>()) return false;
  BackButtonManager::Instance()->SetDisable();
  // Without a popup manager the answer is still true, and the reload ends without a popup.
  if (!popups) return true;
  popups->SetActiveMiniLoading(false);
  popups->OpenUpdateAppPopup(EnumPopupType::NoCloseButton);
  return true;
}

// False when the table's file could not be read.
bool Prime(RepositoryCore& repository, bool isUpdated) {
  try {
    if (isUpdated) {
      // The records of the previous file have to go before CacheAll, or they could outlive the
      // file they came from.
      repository.ClearCache();
      repository.AdditionalWork();
    }
    repository.CacheAll();
    return true;
  } catch (const std::exception&) {
    Debug::LogErrorFormat("Repository can not be instantiated! : {0}", TypeName(typeid(repository)));
    return false;
  }
}

// A file that does not decode is damaged, though the entry list still counts it as installed: it is thrown away and
// downloaded again, once, so that the screens that need the table do not fail on every start. The repository is one
// of the program-long tables, so the routine may keep a pointer to it.
Routine Refetch(RepositoryCore* repository) {
  const std::string path = ConstModelRepositoryBase::ResourcePath(repository->RecordType());
  Debug::LogErrorFormat("A damaged master file is downloaded again: {0}", path);
  FileUtil::Delete(FileUtil::GetLocalPath(path), true);
  co_await ResourceUtil::CheckInstallCo(path, true);
  // The result is not looked at: a second failure is logged, and loading goes on with the next
  // table.
  Prime(*repository, true);
}

}  // namespace

// Marks a reload as running and gives it the long time-out of downloads, until it ends in whatever way.
class MasterDataManager::Reloading {
 public:
  explicit Reloading(MasterDataManager& manager) : manager(manager) {
    manager.isUpdate = true;
    // Cleared at the start, so a reload that ends early at any step counts as failed.
    manager.isReloadSucceeded = false;
    DefaultContainer::Bind<IConnectionConfig>(MakeShared<ResourceDownloadConnectionConfig>());
  }
  // A copy's destructor would end the reload's state while the reload still runs.
  Reloading(const Reloading&) = delete;

  ~Reloading() {
    manager.isUpdate = false;
    DefaultContainer::Bind<IConnectionConfig>(usual ? usual : MakeShared<ConnectionDefaultConfig>());
  }

 private:
  MasterDataManager& manager;
  // Initialized before the constructor's body binds the download configuration, so it holds the
  // one that was in use until then.
  Shared<IConnectionConfig> usual = DefaultContainer::Resolve<IConnectionConfig>();
};

RoutineHandle MasterDataManager::ReloadMasterData(const OnNetworkError& onNetworkError, bool isUpdateRestartApp) {
  // The caller gets a null handle when no reload starts.
  if (isUpdate || noUpdate || IsNoUpdateScene()) return nullptr;
  return reload = StartRoutine(Reload(onNetworkError, isUpdateRestartApp));
}

RoutineHandle MasterDataManager::LoadMasterData() { return StartRoutine(Load()); }

void MasterDataManager::SetUpdateResourceData(bool runAutomatically) {
  // Must come before the reload, which is refused while noUpdate is set. A scene that allows no
  // update still refuses it.
  noUpdate = false;
  if (runAutomatically) ReloadMasterData(nullptr, true);
}

void MasterDataManager::Abort() {
  reload.Stop();
  // The repair runs on the other manager's own routines, so it has to be stopped there too.
  DataRepairManager::Instance()->Abort();
  noUpdate = false;
}

Routine MasterDataManager::Reload(OnNetworkError onNetworkError, bool isUpdateRestartApp) {
  const Reloading reloading(*this);
  // Any failure ends the reload; only a failed connection reaches the caller.
  const auto manifest =
      co_await Answer(ResourceManifestApi::GetResourceManifest, kErrorsHere, ResumeAfter{onNetworkError}, kErrorsHere);
  if (!manifest || !ApplyManifest(manifest.response, isUpdateRestartApp)) co_return;

  // Reads the stored version, so it has to follow ApplyManifest, which may just have replaced it.
  const auto entryList = ResourceEntryManager::Instance()->ReloadEntryList(LastStoredAssetVersion());
  co_await entryList;
  if (entryList->IsFailed()) {
    // A failed download of the list carries neither a call nor a reason.
    const auto failure = entryList->NetworkErrorException();
    onNetworkError(entryList->NetworkErrorApi(),
                   failure ? *failure : TelmoHttpException(TelmoHttpException::Reason::Unknown, "No entry list"));
    co_return;
  }

  co_await Load();
  // The tables are loaded even for an outdated app. If the popup has to wait for a web page, the
  // reload goes on to the repair.
  if (!LumoShell::Instance()->IsUpToDateApp() && AskToUpdateApp()) co_return;

  co_await DataRepairManager::Instance()->RepairData();
  // The repair clears its time before it fetches and sets it again only when every due table was
  // stored, so one failed table makes this false and logs the player out.
  isReloadSucceeded = DataRepairManager::Instance()->IsValid();
  if (!isReloadSucceeded) TelmoMng::Instance()->Logout();
}

// Tells whether the reload goes on.
bool MasterDataManager::ApplyManifest(const Shared<ResourceManifestRes>& manifest, bool isUpdateRestartApp) {
  if (!manifest) return true;
  if (!manifest->isAvailableVersion) {
    // Only marks the app; the version is not stored, and Reload asks for the update after loading.
    LumoShell::Instance()->MarkAppAsOutdated();
    return true;
  }
  const std::string version = manifest->asset ? manifest->asset->version : "";
  if (version.empty() || version == LastStoredAssetVersion()) return true;
  // Stored before the dialog so that the restart does not repeat it. With "4" stored and "5" in
  // the manifest, "5" is kept and the reload stops; after the restart both are "5", and the reload
  // goes on to the download.
  SetLastStoredAssetVersion(version);
  if (isUpdateRestartApp) ShowRestartDialog();
  return !isUpdateRestartApp;
}

void MasterDataManager::ShowRestartDialog() {
  // Passed for both callbacks of the dialog, so either one restarts. The scene is asked again when
  // it runs, while the message was chosen when the dialog opened.
  const auto restart = [] {
    MdwSoundMng::Instance()->PlaySeStreamingAssets("common", "se_confirm");
    FilterManager::Instance()->SetActiveCover(true);
    if (IsOnTitle()) {
      LumoShell::Instance()->RestartAppFromSplashScene();
    } else {
      LumoShell::Instance()->RestartApp();
    }
  };
  const char* message = IsOnTitle()
                            ? "ゲームデータの更新があります。\nアプリを再起動し、\nダウンロードを行ってください。"
                            : "ゲームデータの更新があります。\nタイトル画面に移動し、\nダウンロードを行ってください。";
  RetryManager::Instance()->ShowCustomNetworkErrorDialog(Localize("データの更新"), Localize(message), "OK", restart,
                                                         restart);
}

Routine MasterDataManager::Load() {
  co_await DownloadMasterdata();
  // Set after the downloads, whose time would otherwise use up the first frame's share.
  auto deadline = Clock::now() + kPrimingTimePerFrame;
  for (RepositoryCore* repository : MasterRepositories()) {
    // Without a window nobody sees a long frame, and machine time would make a seeded run unrepeatable.
    if (Host::HasWindow() && Clock::now() > deadline) {
      co_await NextFrame();
      deadline = Clock::now() + kPrimingTimePerFrame;
    }
    // erase both asks and clears the mark, so AdditionalWork runs once for each downloaded file
    // and not again on the next load.
    if (!Prime(*repository, updatedTables.erase(repository) > 0)) co_await Refetch(repository);
  }
}

Routine MasterDataManager::DownloadMasterdata() {
  std::vector<RoutineHandle> installs;
  for (RepositoryCore* repository : MasterRepositories()) {
    const std::string path = ConstModelRepositoryBase::ResourcePath(repository->RecordType());
    // Asked before the install starts, as afterwards a new file looks like an old one. If a load
    // is stopped before the table is cached, the mark stays for the next load.
    if (!ResourceUtil::IsFileDownloaded(path)) updatedTables.insert(repository);
    installs.push_back(StartRoutine(ResourceUtil::CheckInstallCo(path, true)));
  }
  // The installs run side by side, and the wait ends when none is running, whether or not they
  // succeeded.
  co_await While([&] { return seq::Any(installs, std::mem_fn(&RoutineHandle::IsRunning)); });
}

std::string MasterDataManager::XResourceVersion() const {
  return Preferences::GetString(PrefStoreKey::XResourceVersion);
}

void MasterDataManager::SetXResourceVersion(const std::string& version) {
  Preferences::SetString(PrefStoreKey::XResourceVersion, version);
  // Saves at once, which SetLastStoredAssetVersion does not do.
  Preferences::Save();
}

std::string MasterDataManager::LastStoredAssetVersion() const {
  return Preferences::GetString(PrefStoreKey::AssetVersion);
}

void MasterDataManager::SetLastStoredAssetVersion(const std::string& version) {
  Preferences::SetString(PrefStoreKey::AssetVersion, version);
}

void MasterDataManager::Invalidate() {
  SetXResourceVersion("");
  SetLastStoredAssetVersion("");
}

}  // namespace Lumo
