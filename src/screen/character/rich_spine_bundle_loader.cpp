/*
 * Turns the callbacks of the bundle loader into one awaitable sequence: download, load the bundle,
 * then take one asset out of it. The results stay in the two members until the next load, so a
 * caller must copy what it needs before it starts another.
 */
#include "screen/character/rich_spine_bundle_loader.h"

#include <filesystem>
#include <optional>

#include "core/debug.h"

namespace Lumo {

Routine RichSpineBundleLoader::LoadBundle(std::string fileName, std::string assetName) {
  LoadedBundle = nullptr;
  LoadedObject = nullptr;
  Lifetime here;
  std::string path;
  co_await AssetBundleLoader::Instance()->DownLoadAssetBundleAndGetFilePath(
      fileName, here.Guard([&](const std::string& installed) { path = installed; }));

  std::optional<bool> isLoaded;
  // The optional tells "no answer yet" from "answered false", so the wait below ends on a failure
  // as well.
  AssetBundleLoader::Instance()->GetDownloadedBundle(fileName, here.Guard([&](bool loaded) { isLoaded = loaded; }),
                                                     BundleType);
  co_await Until([&] { return isLoaded.has_value(); });
  if (*isLoaded) LoadedBundle = AssetBundleLoader::Instance()->AssetLoad(fileName, BundleType);
  if (LoadedBundle) {
    LoadedObject = LoadedBundle->LoadAsset(assetName);
  } else {
    Debug::LogError("Bundle Load Error. path=" + path + ", fileName=" + fileName);
  }
}

void RichSpineBundleLoader::Keep(const std::string& bundleName) {
  AssetBundleLoader::Instance()->SetKeep(bundleName, BundleType);
}

void RichSpineBundleLoader::Unkeep(const std::string& bundleName) {
  // A release that comes when the loader has no instance does nothing.
  if (AssetBundleLoader::HasInstance()) AssetBundleLoader::Instance()->RemoveKeep(bundleName, BundleType);
}

// Only the last extension goes: "hero/anna.skel.json" gives "anna.skel".
std::string CharacterBundleName(const std::string& assetName) { return std::filesystem::path(assetName).stem(); }

}  // namespace Lumo
