/*
 * Brings listed files to local storage and reads them from there. CheckInstallCo compares a file
 * with the entry list, the stored records and its size on disk, runs a FileInstall when something
 * differs and records the success; the file loaders await it before they read. A record either
 * waits in StoredResourceRecordList until it is written in one go, or is written at once with the
 * repository's cache marked stale, so code that asks what is current calls RefreshStoredRecords
 * first. Separate timers measure how long a polled file has had neither an install in progress nor
 * a copy on disk.
 */
#include "resource/resource_util.h"

#include <filesystem>

#include "base/engine_log.h"
#include "base/files.h"
#include "base/format.h"
#include "base/seq.h"
#include "core/common_system_init.h"
#include "core/debug.h"
#include "core/lumo_shell.h"
#include "core/util/util.h"
#include "data/storage/rdb.h"
#include "engine/net/web_request.h"
#include "engine/routine/workers.h"
#include "engine/scene/host.h"
#include "kits/media/asset_bundle.h"
#include "resource/download/file_install.h"
#include "resource/file_util.h"

namespace Lumo {

namespace {

constexpr float MissingLimitSeconds = 10;

// Seconds of missing time gathered for each polled path. The entry goes when the file is found.
std::map<std::string, float> isRequestMissingTimer;
// Real time of the latest poll, shared by all paths; the next stretch of missing time is counted
// from it.
float oldTimeStamp = 0;
SharedList<StoredResourceRecord> StoredResourceRecordList;  // written at the next screen change
// Set when a record was written past the cache, so that the next reader clears the cache first.
bool isStoredCacheStale = false;

// The queue writes its records past the repository's cache, since reloading the table for each would be quadratic.
void RefreshStoredRecords() {
  // The exchange resets the flag, so a hundred records written in a row cost one clearing of the
  // cache.
  if (std::exchange(isStoredCacheStale, false)) StoredResourceModelRepository::Instance()->ClearCache();
}

void RecordInstall(const Shared<ResourceEntryEntity>& entry, bool isCacheClearAndReload) {
  const auto record = ResourceEntryManager::Instance()->GetRegistStoredResourceRecord(entry);
  if (!record) return;
  // Drops a waiting record of the same path first: written later, it would replace the newer one.
  std::erase_if(StoredResourceRecordList, [&](const auto& older) { return older->path == record->path; });
  if (isCacheClearAndReload) return StoredResourceRecordList.push_back(record);
  StoredResourceModelRepository::Instance()->InsertOrReplace(record, false);
  isStoredCacheStale = true;
}

// The repository does not hold a waiting record yet, so the entry can still be reported as
// modified. The digest must match too: a record for an older digest does not cover a newly listed
// one.
bool IsAwaitingRecord(const ResourceEntryEntity& entry) {
  return seq::Any(StoredResourceRecordList,
                  [&](const auto& record) { return record->path == entry.path && record->digest == entry.digest; });
}

// A file kept on disk whose size is not the one listed was cut or damaged there, or kept by an older client that
// took any answer for the file: it is fetched again, though its record says that it is current.
bool HasListedSize(const std::string& path, bool isWarned) {
  const Shared<ResourceEntryRecord> listed = ResourceEntryModelRepository::Instance()->GetByPath(path);
  // With an error code the call reports a missing file here and does not throw.
  std::error_code error;
  const uintmax_t size = std::filesystem::file_size(FileUtil::GetLocalPath(path), error);
  // Only a proven mismatch gives false, such as 700 bytes on disk against 1000 listed. An unlisted
  // file, or one whose size cannot be read, passes, so callers test for existence separately.
  if (!listed || error || size == listed->fileSize) return true;
  if (isWarned)
    EngineLog::Warning(
        Format("[ResourceUtil] {0} is kept as {1} bytes, and the entry list gives {2}. It is fetched again.", path,
               size, listed->fileSize));
  return false;
}

// A folder that may not be made is named on the title, and the file is not installed: its reader meets a missing file.
// Another failure is left to the install, which asks for room when the disk is full.
bool MakeFolderOf(const std::string& localPath) {
  return FileUtilCore::CreateDirectoryOrName(std::filesystem::path(localPath).parent_path());
}

// The callback takes the place of the log entry: a failure goes to one or the other.
void ReportFailure(const std::string& error, const std::string& path, const ResourceUtil::OnFailure& onFailure) {
  if (onFailure) return onFailure(std::runtime_error(error + "\nPath:" + path));
  Debug::LogErrorFormat("{0}\n{1}", error, path);
}

}  // namespace

// An install that is called off, as when the player is logged out for a restart or for the maintenance screen, is
// taken up again by those who waited for it once the player is back, so that none of them reads the file missing.
Routine ResourceUtil::CheckInstallCo(std::string filePath, bool isCacheClearAndReload) {
  const std::string localPath = FileUtil::GetLocalPath(filePath);
  const auto entries = ResourceEntryManager::Instance();
  const auto isReady = [] { return LumoShell::Instance()->IsReadyUserAccount(); };
  // Each pass waits for a running install or makes one itself if needed. Another pass follows only
  // when the install was called off or a new one of the same file has begun.
  for (;;) {
    if (FileInstall::Find(filePath)) {
      // The file is already being fetched, so this caller waits for that install and starts no
      // second one.
      co_await While([&] { return FileInstall::Find(filePath); });
    } else if (!localPath.empty() && entries->IsResourceEntryExist(filePath) && isReady()) {
      // Records written past the cache must show before the next line asks what is modified. A
      // call with false skips this to spare a reload for each file.
      if (isCacheClearAndReload) RefreshStoredRecords();
      const Shared<ResourceEntryEntity> entry = entries->GetModifiedResourceEntry(filePath);
      // Reasons to fetch are a modified entry without a waiting record, no file on disk, or a
      // wrong size. An entry whose digest matches a waiting record, with the file present at its
      // listed size, needs nothing.
      const bool isNeeded =
          (entry && !IsAwaitingRecord(*entry)) || !isExistLocalFile(filePath) || !HasListedSize(filePath, true);
      if (!isNeeded) break;
      if (!MakeFolderOf(localPath)) co_return;
      // The entry is null when only the state on disk asked for the fetch.
      FileInstall install(filePath, entry);
      co_await install.RequestInstall();
      // An install that failed or was called off adds no record that would let the file pass as
      // current.
      if (install.HasSucceeded()) RecordInstall(entry, isCacheClearAndReload);
    } else {
      // Nothing can be installed for a file that is unlisted or has no local path, or while the
      // account is not ready.
      break;
    }
    if (!FileInstall::WasCalledOff(filePath) && !FileInstall::Find(filePath)) break;
    // Goes round again when the account is ready or another caller has taken up the file,
    // whichever comes first; the next pass finds out which.
    co_await Until([&] { return FileInstall::Find(filePath) || isReady(); });
  }
  // Gives up one frame even when there was nothing to do, so the caller does not go on within the
  // same frame.
  co_await NextFrame();
}

bool ResourceUtil::IsInstalledAndCurrent(const std::string& filePath) {
  const auto entries = ResourceEntryManager::Instance();
  // An unlisted file gives false even when it is on disk.
  if (FileInstall::Find(filePath) || !entries->IsResourceEntryExist(filePath)) return false;
  RefreshStoredRecords();
  const Shared<ResourceEntryEntity> entry = entries->GetModifiedResourceEntry(filePath);
  // The same tests as in CheckInstallCo, turned round, and without the warning about a wrong size.
  return (!entry || IsAwaitingRecord(*entry)) && isExistLocalFile(filePath) && HasListedSize(filePath, false);
}

Routine ResourceUtil::showRetryDialog() {
  Debug::Log("RetryPopUp");
  const auto system = CommonSystemInit::Instance();
  system->networkErrorFlg = true;
  // Cleared before the wait, as a confirmation left from an earlier prompt would end it at once.
  system->waitRetryConfirm = false;
  co_await Until([&] { return system->waitRetryConfirm; });
}

void ResourceUtil::InsertOrReplaceStoredResourceRecordList() {
  if (StoredResourceRecordList.empty()) return;
  // The exchange empties the list as it hands the records over, so the next call does not write
  // them again.
  StoredResourceModelRepository::Instance()->InsertOrReplaceByList(std::exchange(StoredResourceRecordList, {}));
}

void ResourceUtil::ClearInstallStatus(const std::string& filePath) {
  isRequestMissingTimer.erase(filePath);
  // Without an install under way only the timer goes.
  if (FileInstall* install = FileInstall::Find(filePath)) install->Clear();
}

// Clear must take the install out of Started, or the loop would not end. It takes the first entry
// each time because the map changes under it.
void ResourceUtil::ClearAllInstallStatus() {
  isRequestMissingTimer.clear();
  while (NumStartedInstalls() > 0) FileInstall::Started().begin()->second->Clear();
}

// Waiting records are not considered here, unlike in IsInstalledAndCurrent.
bool ResourceUtil::IsFileDownloaded(const std::string& path) {
  RefreshStoredRecords();
  return !ResourceEntryManager::Instance()->GetModifiedResourceEntry(path) && isExistLocalFile(path) &&
         HasListedSize(path, false);
}

void ResourceUtil::ForgetInstalledFile(const std::string& path) {
  // Records are looked up without leading slashes, "/a/b" as "a/b".
  const std::string key = Util::TrimLeadingSlashes(path);
  // A record still waiting would otherwise be written at the next screen change and mark the
  // removed file as installed.
  std::erase_if(StoredResourceRecordList, [&](const auto& record) { return record->path == key; });
  RefreshStoredRecords();
  if (const auto stored = StoredResourceModelRepository::Instance()->GetByPath(key)) {
    RunLogged([&] { Rdb::Instance()->Delete<StoredResourceRecord>(stored->path); });
    // The row was deleted through Rdb directly, so the repository's cache could still hold it.
    StoredResourceModelRepository::Instance()->ClearCache();
  }
  FileUtil::Delete(FileUtil::GetLocalPath(path), true);
}

// A folder in a downloaded file's place holds none of it: it goes, and the file counts as missing.
bool ResourceUtil::isExistLocalFile(const std::string& path) {
  const std::string local = FileUtil::GetLocalPath(path);
  ClearPlaceOfFile(local);
  return FileUtil::IsExist(local, true);
}

uint32_t ResourceUtil::GetFileSize(const std::string& path) {
  return ResourceEntryManager::Instance()->getFileSize(path);
}

// 0 also stands for no install under way, which includes one that has finished.
float ResourceUtil::GetTargetDownloadProgress(const std::string& path) {
  const FileInstall* install = FileInstall::Find(path);
  return install ? install->Progress() : 0;
}

// Without a watched install the result is 1, which also avoids a division by zero. Two watched
// installs at 0.25 and 0.75, with no others started, give 0.5.
float ResourceUtil::DisplayProgress() {
  const int watched = NumRunningInstallers();
  return watched == 0 ? 1 : seq::Sum(FileInstall::Started(), [](const auto& started) {
                              return started.second->Progress();
                            }) / watched;
}

// Meant to be polled, as each call also keeps the missing timer up to date. A file on disk does
// not count as finished while an install of it is under way.
bool ResourceUtil::isDowonLoadFinished(const std::string& path) {
  const FileInstall* install = FileInstall::Find(path);
  if (!install && isExistLocalFile(path)) {
    isRequestMissingTimer.erase(path);
    return true;
  }
  if (install && (install->IsWatched() || install->IsPrompting())) {
    oldTimeStamp = Time::Real();  // neither a transfer nor the player's pause for thought is missing time
  } else {
    AddRequestMissingTime(path);
  }
  return false;
}

void ResourceUtil::ClearRequestMissingTimer() { isRequestMissingTimer.clear(); }

// The first call starts the timer at 0 and later ones add the time since the last poll: one path
// polled at 100.0, 100.5 and 101.5 seconds gathers 1.5.
void ResourceUtil::AddRequestMissingTime(const std::string& path) {
  const auto [timer, isNew] = isRequestMissingTimer.try_emplace(path, 0);
  if (!isNew) timer->second += Time::Real() - oldTimeStamp;
  oldTimeStamp = Time::Real();
}

// A path without a timer is not over the limit; with one, exactly 10 seconds are enough.
bool ResourceUtil::isRequestMissingOverLimit(const std::string& path) {
  const bool isOver = isRequestMissingTimer.contains(path) && isRequestMissingTimer.at(path) >= MissingLimitSeconds;
  if (isOver) Debug::Log("@@@OverTime");
  return isOver;
}

int ResourceUtil::NumStartedInstalls() { return seq::Size(FileInstall::Started()); }

int ResourceUtil::NumRunningInstallers() {
  return seq::Count(FileInstall::Started(), [](const auto& started) { return started.second->IsWatched(); });
}

// Counts timers, so it includes a path whose missing time is still 0.
int ResourceUtil::NumLostInstalls() { return seq::Size(isRequestMissingTimer); }

int ResourceUtil::NumUsedWebInstallers() { return FileInstall::numUsedWebInstallers; }

int ResourceUtil::NumPeakWebInstallers() { return FileInstall::numPeakWebInstallers; }

// Ends either in the callback or in the failure report. CheckInstallCo returns no result, so a
// file that could not be installed shows here as a read error.
Routine ResourceUtil::ResourceLoadCo(std::string path, Callback<void(std::string)> callback, OnFailure error) {
  co_await CheckInstallCo(path);
  const auto request = MakeShared<MdwFsLoadFileRequest>(MdwFsBinder(), FileUtil::GetLocalPath(path));
  co_await request;
  if (!request->error.empty()) co_return ReportFailure(request->error, path, error);
  callback(std::move(request->bytes));
}

// Opens the bundle from its local path, so the caller need not hold its bytes as for
// LoadFromMemoryAsyncCo.
Routine ResourceUtil::AssetBundleLoadCo(std::string path, OnBundle callback, OnFailure error) {
  co_await CheckInstallCo(path);
  const auto request =
      MyMdwFsServer::instance()->LoadAssetBundle({}, FileUtil::GetLocalPath(path), MdwFs::DefaultReadUnitSize);
  co_await request;
  if (!request->error.empty()) co_return ReportFailure(request->error, path, error);
  callback(request->assetBundle);
}

Routine ResourceUtil::LoadFromMemoryAsyncCo(std::string bytes, OnBundle action) {
  const Shared<AssetBundleRequest> request = AssetBundle::LoadFromMemoryAsync(std::move(bytes));
  co_await request;
  action(request->bundle);
}

Routine ResourceUtil::GetAllAssetCo(Shared<AssetBundle> bundle,
                                    Callback<void(const OrderedMap<std::string, Shared<Asset>>&)> callback,
                                    OnFailure error) {
  // LoadFromMemoryAsyncCo hands on null for bytes that are no bundle, and this check turns that
  // into a failure.
  if (!bundle) co_return error(std::runtime_error("The file is no bundle"));
  OrderedMap<std::string, Shared<Asset>> assets;
  // Of assets with the same name the last one stays.
  for (const auto& asset : bundle->Assets()) assets[asset->name] = asset;
  callback(assets);
  // Comes after the callback, so the assets are handed over while the bundle is still loaded.
  bundle->Unload(false);
}

Routine ResourceUtil::DecodePictureCo(std::string bytes, Callback<void(const Shared<Sprite>&)> action) {
  const Lifetime here;
  // The worker shares the bitmap and the file with this routine, so both last until the decoding
  // is done even if the routine ends earlier.
  const auto bitmap = std::make_shared<std::optional<Bitmap>>();
  const auto file = std::make_shared<const std::string>(std::move(bytes));
  // Lives in this routine's own frame, hence the guard on the callback that sets it.
  bool isDone = false;
  Workers::Run(
      [bitmap, file] {
        // A decoding error must not leave the worker's job: it becomes an empty result, which the
        // routine passes on as null.
        try {
          *bitmap = Bitmap::Decode(AsBytes(*file));
        } catch (const FormatError&) {
          bitmap->reset();
        }
      },
      here.Guard([&] { isDone = true; }));
  co_await Until([&] { return isDone; });
  if (!*bitmap) {
    action(nullptr);
    co_return;
  }
  // In a window the pixels go once the device has them, and the file stays to decode them again: it is the smaller.
  action(Sprite::Of(Texture::FromDecodedFile(std::move(**bitmap), Host::HasWindow() ? *file : std::string())));
}

// A failed request is only logged and writes no file, and the routine then ends as usual, so a
// caller that needs the file must look for it.
Routine ResourceUtil::StreamingAssetToLocalCopyCo(std::string path) {
  const Shared<WebRequest> request = WebRequest::Get(FileUtil::GetUrlPath(path));
  co_await request;
  if (request->Error().empty()) {
    FileUtilCore::Write(FileUtil::GetLocalPath(path), AsBytes(request->Body()));
  } else {
    Debug::Log("エラー:" + request->Error());
  }
  co_await NextFrame();
}

}  // namespace Lumo
