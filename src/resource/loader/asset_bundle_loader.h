// Installs and loads the bundles of the content network and hands them out by name and kind. A bundle that nobody has
// pinned goes at the next screen change.
#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "resource/loader/bundle_info.h"

namespace Lumo {

class AssetBundleLoader : public SingletonSceneAgent<AssetBundleLoader> {
 public:
  enum class BundleDataType { Material, Unit, Skill, Icon, Background, Gacha, Top, Bat, Adv, RichSpine, UI };
  using BundleList = SharedList<BundleInfo>;
  // Bundles of one kind.
  struct Kind {
    std::vector<std::string> names;
    BundleDataType type;
  };

  // Null for a value that is no kind.
  BundleList* GetBundleList(BundleDataType type);
  Shared<BundleInfo> GetBundleInfo(const std::string& bundleName, BundleDataType type);
  // Null when it is not loaded. The loader stays its owner.
  Shared<AssetBundle> AssetLoad(const std::string& bundleName, BundleDataType type);
  void SetKeep(const std::string& bundleName, BundleDataType type);
  void RemoveKeep(const std::string& bundleName, BundleDataType type);

  // The callback also comes when a load has failed; that is logged.
  void GetBundle(const std::string& name, Callback<> callback, BundleDataType type);
  void GetMultiBundle(std::vector<std::string> names, Callback<> callback, BundleDataType type);
  // Several kinds' bundles with one callback. A name that two kinds list goes to the first, as though each kind had
  // waited for the one before it; only the files' reads overlap.
  void GetBundlesInOrder(std::vector<Kind> kinds, Callback<> callback);
  // Downloads nothing, unless the file proves damaged: it is then fetched again, once. The callback is told whether
  // the bundle is loaded.
  RoutineHandle GetDownloadedBundle(const std::string& name, Callback<void(bool)> callback, BundleDataType type);
  // The file may still be missing when the callback gets its path.
  Routine DownLoadAssetBundleAndGetFilePath(std::string name, Callback<void(const std::string&)> callback);
  // Whether a read of the bundle's file that failed found a file there: one cut or garbled on disk since its install,
  // which its record still counts as current, so that it would fail at every start.
  static bool IsDamagedOnDisk(const std::string& name);
  // Forgets such a file, with a warning that holds `error`, and fetches it again.
  Routine FetchDamagedAgain(std::string name, std::string error);

  void DestroySingleBundle(const std::string& bundleName, BundleDataType type);
  void UnloadRemoveReservedBundles();
  void BundleDestroy();

 protected:
  void OnDestroy() override;

 private:
  Routine LoadMultiBundle(std::vector<Kind> kinds, Callback<> callback);
  Routine LoadDownloadedBundle(std::string name, Callback<void(bool)> callback, BundleDataType type);
  Routine LoadBundleAsync(std::string name, BundleDataType type, bool download);
  // A failure is logged, unless `mayRefetch` and the file is damaged on disk: the caller then fetches it again.
  Routine LocalLoadAssetBundle(std::string fullPath, std::string name, BundleDataType type, bool mayRefetch);
  void Remove(const Shared<BundleInfo>& info, BundleList& list);

  std::array<BundleList, 11> bundleLists;  // by kind
  std::set<std::string> LoadedAssetBundleList;
  std::set<std::string> loadingBundleList;
  int localLoadCount = 0;
  std::string lastError;  // of the last read that failed
};

}  // namespace Lumo
