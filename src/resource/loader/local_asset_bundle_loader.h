// The loaders of what ships inside the package: bundles, the shared font bundle, and folders of sprites.
#pragma once

#include <map>
#include <string>

#include "engine/routine/routine.h"
#include "resource/loader/bundle_info.h"

namespace Lumo {

struct LocalAssetBundleLoader {
  static constexpr const char* StreamingAssetsFolderName = "Asset/Bundle";

  static std::string GetAssetBundlePath(const std::string& fileName);
  static Shared<BundleInfo> GetBundle(const std::string& fileName);
  static bool IsLoaded(const std::string& fileName) { return static_cast<bool>(GetBundle(fileName)); }
  static void IncrementKeep(const std::string& fileName);
  static void DecrementKeep(const std::string& fileName);

  static Routine LoadBundle(std::string fileName);
  // Null when the bundle is not loaded or lacks the asset.
  static Shared<Asset> RequestLoadAsset(const std::string& fileName, const std::string& assetName, AssetType type);
  static void UnloadBundle(const std::string& fileName);
  static void UnloadAllBundles(bool forceUnloadKeepBundle = false);
};

struct FontBundleLoader {
  static constexpr const char* CommonFontBundleName = "common_font";

  static Routine LoadFontBundle();
};

class SpriteLoader {
 public:
  // The number of sprites in the folder, or -1 for none. Throws std::invalid_argument for a name that is taken.
  int Load(const std::string& path);
  Shared<Sprite> GetSprite(const std::string& name) const;
  void Dispose() { m_dic.clear(); }

 private:
  std::map<std::string, Shared<Sprite>> m_dic;
};

}  // namespace Lumo
