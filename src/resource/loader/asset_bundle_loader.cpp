/*
 * Installs bundle files, reads them and keeps the loaded bundles in one list per kind. Requests
 * that may download start a LoadBundleAsync for each name, which claims the name in
 * loadingBundleList, has the file installed, reads it through LocalLoadAssetBundle and gives the
 * claim back. LoadedAssetBundleList holds the loaded names whatever their kind, so it and the
 * kinds' lists must change together; Remove and BundleDestroy see to that when bundles go.
 */
#include "resource/loader/asset_bundle_loader.h"

#include "base/engine_log.h"
#include "base/seq.h"
#include "base/strings.h"
#include "core/constants/common_const.h"
#include "core/debug.h"
#include "resource/file_util.h"
#include "resource/resource_util.h"

namespace Lumo {

namespace {

std::string LocalPathOf(const std::string& name) {
  return FileUtil::GetLocalPath(CommonConst::GetAssetBundlePath(name));
}

}  // namespace

AssetBundleLoader::BundleList* AssetBundleLoader::GetBundleList(BundleDataType type) {
  // A value outside the enum becomes an index past the array and gives null: UI is 10, the last of
  // 11 lists, while -1 cast to size_t is the largest index there is.
  const auto index = static_cast<size_t>(type);
  return index < bundleLists.size() ? &bundleLists[index] : nullptr;
}

Shared<BundleInfo> AssetBundleLoader::GetBundleInfo(const std::string& bundleName, BundleDataType type) {
  const BundleList* list = GetBundleList(type);
  return list ? seq::Find(*list, [&](const auto& info) { return info->name() == bundleName; }) : nullptr;
}

Shared<AssetBundle> AssetBundleLoader::AssetLoad(const std::string& bundleName, BundleDataType type) {
  const auto info = GetBundleInfo(bundleName, type);
  return info ? info->Bundle : nullptr;
}

void AssetBundleLoader::SetKeep(const std::string& bundleName, BundleDataType type) {
  if (const auto info = GetBundleInfo(bundleName, type)) info->IncrementKeep();
}

// Pins are counted, so each SetKeep needs its own RemoveKeep: after two pins and one release the
// count is 1 and the bundle stays; at 0 UnloadRemoveReservedBundles takes it.
void AssetBundleLoader::RemoveKeep(const std::string& bundleName, BundleDataType type) {
  if (const auto info = GetBundleInfo(bundleName, type)) info->DecrementKeep();
}

void AssetBundleLoader::GetBundle(const std::string& name, Callback<> callback, BundleDataType type) {
  GetMultiBundle({name}, callback, type);
}

void AssetBundleLoader::GetMultiBundle(std::vector<std::string> names, Callback<> callback, BundleDataType type) {
  GetBundlesInOrder({{std::move(names), type}}, std::move(callback));
}

void AssetBundleLoader::GetBundlesInOrder(std::vector<Kind> kinds, Callback<> callback) {
  StartRoutine(LoadMultiBundle(std::move(kinds), std::move(callback)));
}

RoutineHandle AssetBundleLoader::GetDownloadedBundle(const std::string& name, Callback<void(bool)> callback,
                                                     BundleDataType type) {
  return StartRoutine(LoadDownloadedBundle(name, callback, type));
}

Routine AssetBundleLoader::DownLoadAssetBundleAndGetFilePath(std::string name,
                                                             Callback<void(const std::string&)> callback) {
  // A bundle already loaded whose file is current: its readers are given the one loaded, and a check of its file would
  // find nothing to do a frame later. A file that the entry list has changed since, or whose install was called off,
  // is still installed now.
  const std::string path = CommonConst::GetAssetBundlePath(name);
  if (LoadedAssetBundleList.contains(name) && ResourceUtil::IsInstalledAndCurrent(path))
    co_return callback(LocalPathOf(name));
  // On the loader's own object, so that the install outlives a caller that is stopped.
  co_await StartRoutine(ResourceUtil::CheckInstallCo(path));
  callback(LocalPathOf(name));
}

// Each load claims its name as it starts, so the loads are started in the kinds' order and a later kind that lists
// the name waits for the first one's load.
Routine AssetBundleLoader::LoadMultiBundle(std::vector<Kind> kinds, Callback<> callback) {
  std::vector<RoutineHandle> loads;
  for (const Kind& kind : kinds) {
    for (const std::string& name : kind.names) {
      // An unknown kind is dropped here, because LocalLoadAssetBundle uses the kind's list without
      // testing for null.
      if (name.empty() || !GetBundleList(kind.type)) continue;
      loads.push_back(StartRoutine(LoadBundleAsync(name, kind.type, true)));
      co_await Until([] { return ResourceUtil::NumStartedInstalls() <= CommonConst::RESOURCE_DOWNLOAD_MULTIPLE_NUM; });
    }
  }
  // A load that failed has stopped running too, so failures do not hold back the callback.
  co_await While([&] { return seq::Any(loads, [](const RoutineHandle& load) { return load.IsRunning(); }); });
  callback();
}

Routine AssetBundleLoader::LoadDownloadedBundle(std::string name, Callback<void(bool)> callback, BundleDataType type) {
  if (!GetBundleList(type)) co_return callback(false);
  // A load already under way is joined, even if its file is not there yet. With neither a load nor
  // a file, the callback just gets the present state.
  if (loadingBundleList.contains(name) || FileUtil::IsExist(LocalPathOf(name), true))
    co_await LoadBundleAsync(name, type, false);
  callback(LoadedAssetBundleList.contains(name));
}

bool AssetBundleLoader::IsDamagedOnDisk(const std::string& name) { return FileUtil::IsExist(LocalPathOf(name), true); }

Routine AssetBundleLoader::FetchDamagedAgain(std::string name, std::string error) {
  EngineLog::Warning(error + "\nfile://" + LocalPathOf(name) + "\nIt is fetched again.");
  // While the record stands, the install check takes the file for current and would leave the
  // damaged copy in place.
  ResourceUtil::ForgetInstalledFile(CommonConst::GetAssetBundlePath(name));
  co_await DownLoadAssetBundleAndGetFilePath(name, nullptr);
}

// A second request for a name waits for the first. A file damaged on disk is fetched again, once.
Routine AssetBundleLoader::LoadBundleAsync(std::string name, BundleDataType type, bool download) {
  if (LoadedAssetBundleList.contains(name)) co_return;
  // The waiting request does no load of its own, even if the first one failed, so success has to
  // be read from the loaded names or the kind's list.
  if (!loadingBundleList.insert(name).second) {
    co_await While([&] { return loadingBundleList.contains(name); });
    co_return;
  }
  if (download) co_await DownLoadAssetBundleAndGetFilePath(name, nullptr);
  co_await LocalLoadAssetBundle(LocalPathOf(name), name, type, true);
  if (!LoadedAssetBundleList.contains(name) && IsDamagedOnDisk(name)) {
    co_await FetchDamagedAgain(name, lastError);
    co_await LocalLoadAssetBundle(LocalPathOf(name), name, type, false);
  }
  // The claim is given back after a failure as well, so that waiters go on and a later request can
  // try the name again.
  loadingBundleList.erase(name);
}

Routine AssetBundleLoader::LocalLoadAssetBundle(std::string fullPath, std::string name, BundleDataType type,
                                                bool mayRefetch) {
  // A count equal to the limit still passes: with a limit of 4, a fifth read may start and a sixth
  // waits.
  co_await Until([&] { return localLoadCount <= CommonConst::RESOURCE_DOWNLOAD_MULTIPLE_NUM; });
  const Shared<AssetBundleRequest> request = AssetBundle::LoadFromFileAsync(fullPath);
  ++localLoadCount;
  co_await request;
  --localLoadCount;
  if (!request->bundle) {
    lastError = request->error;
    if (!mayRefetch || !IsDamagedOnDisk(name)) Debug::LogError(request->error + "\nfile://" + fullPath);
    co_return;
  }
  // GetBundleInfo compares this name, so it is set to the requested one before the bundle enters
  // the list. The new record has no pins yet.
  request->bundle->name = name;
  GetBundleList(type)->push_back(MakeShared<BundleInfo>(BundleInfo{request->bundle}));
  LoadedAssetBundleList.insert(name);
}

void AssetBundleLoader::Remove(const Shared<BundleInfo>& info, BundleList& list) {
  // The name goes first, because Unload resets the record and empties its name. A name left in the
  // set would make LoadBundleAsync return at once with no bundle loaded.
  LoadedAssetBundleList.erase(info->name());
  info->Unload();
  seq::Remove(list, info);
}

void AssetBundleLoader::DestroySingleBundle(const std::string& bundleName, BundleDataType type) {
  if (const auto info = GetBundleInfo(str::ToLower(bundleName), type)) Remove(info, *GetBundleList(type));
}

void AssetBundleLoader::UnloadRemoveReservedBundles() {
  for (BundleList& list : bundleLists) {
    for (const auto& info : seq::Where(list, [](const auto& each) { return each->IsAutoRemove(); })) Remove(info, list);
  }
}

void AssetBundleLoader::BundleDestroy() {
  for (BundleList& list : bundleLists) {
    for (const auto& info : std::exchange(list, {})) info->Unload();
  }
  LoadedAssetBundleList.clear();
}

void AssetBundleLoader::OnDestroy() { BundleDestroy(); }

}  // namespace Lumo
