/*
 * Derives a bundle name from the asset name, downloads and opens that bundle, and takes the
 * template out of it.
 */
#include "resource/loader/own_template.h"

#include <filesystem>

#include "core/debug.h"

namespace Lumo {

Routine LoadOwnTemplate(std::string assetName, AssetBundleLoader::BundleDataType type, ui::Node* loaded) {
  const std::filesystem::path asset = assetName;
  // For "window/card.prefab" the bundle is "card" and the template "card.prefab"; the folder is
  // dropped.
  const std::string bundleName = asset.stem().string();
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
  const Lifetime here;
  std::string localPath;
  co_await loader->DownLoadAssetBundleAndGetFilePath(bundleName,
                                                     here.Guard([&](const std::string& path) { localPath = path; }));
  co_await loader->GetDownloadedBundle(bundleName, nullptr, type);
  // Neither wait above reports failure here, so a null bundle stands for both.
  const Shared<AssetBundle> bundle = loader->AssetLoad(bundleName, type);
  if (!bundle) co_return Debug::LogError("Bundle Load Error. path=" + localPath + ", fileName=" + bundleName);
  *loaded = bundle->LoadTemplate(asset.filename().string());
}

}  // namespace Lumo
