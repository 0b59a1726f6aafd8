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
  // Downloads nothing, unless the file proves damaged: it is then fetched again, once. The callback is told whether
  // the bundle is loaded.
  RoutineHandle GetDownloadedBundle(const std::string& name, Callback<void(bool)> callback, BundleDataType type);
  // The file may still be missing when the callback gets its path.
  Routine DownLoadAssetBundleAndGetFilePath(std::string name, Callback<void(const std::string&)> callback);

  void DestroySingleBundle(const std::string& bundleName, BundleDataType type);
  void UnloadRemoveReservedBundles();
  void BundleDestroy();

 protected:
  void OnDestroy() override;

 private:
  Routine LoadMultiBundle(std::vector<std::string> names, Callback<> callback, BundleDataType type);
  Routine LoadDownloadedBundle(std::string name, Callback<void(bool)> callback, BundleDataType type);
  Routine LoadBundleAsync(std::string name, BundleDataType type, bool download);
  // A failure is logged as an error, but as a warning when `mayRefetch` and there is a file: a damaged one, which the
  // caller forgets, to be fetched again.
  Routine LocalLoadAssetBundle(std::string fullPath, std::string name, BundleDataType type, bool mayRefetch);
  void Remove(const Shared<BundleInfo>& info, BundleList& list);

  std::array<BundleList, 11> bundleLists;  // by kind
  std::set<std::string> LoadedAssetBundleList;
  std::set<std::string> loadingBundleList;
  int localLoadCount = 0;
};

}  // namespace Lumo
