/*
 * Keeps one list of loaded bundles for the whole process and looks bundles up in it by file name.
 * A bundle has to be loaded before its assets or its keep count can be used; for an unknown name
 * those calls return null or do nothing. The font routine goes through the same list, while the
 * sprite loader fills a name map of its own.
 */
#include "resource/loader/local_asset_bundle_loader.h"

#include "base/seq.h"
#include "core/debug.h"
#include "resource/file_util.h"

namespace Lumo {

namespace {

SharedList<BundleInfo> loadedBundles;

}  // namespace

std::string LocalAssetBundleLoader::GetAssetBundlePath(const std::string& fileName) {
  return FileUtil::GetPackagedPath(Format("{0}/{1}", StreamingAssetsFolderName, fileName));
}

Shared<BundleInfo> LocalAssetBundleLoader::GetBundle(const std::string& fileName) {
  // Validity is tested before the name is read, so an entry whose bundle is gone counts as not
  // loaded.
  return seq::Find(loadedBundles, [&](const auto& info) { return info->IsValid() && info->name() == fileName; });
}

void LocalAssetBundleLoader::IncrementKeep(const std::string& fileName) {
  if (const auto info = GetBundle(fileName)) info->IncrementKeep();
}

void LocalAssetBundleLoader::DecrementKeep(const std::string& fileName) {
  if (const auto info = GetBundle(fileName)) info->DecrementKeep();
}

Routine LocalAssetBundleLoader::LoadBundle(std::string fileName) {
  if (IsLoaded(fileName)) co_return;
  const Shared<AssetBundleRequest> request = AssetBundle::LoadFromFileAsync(GetAssetBundlePath(fileName));
  co_await request;
  if (!request->bundle) co_return Debug::LogError(request->error + "\n" + GetAssetBundlePath(fileName));
  // Checked again because another routine may have added the same bundle during the wait; each
  // name should have one valid entry.
  if (!IsLoaded(fileName)) loadedBundles.push_back(MakeShared<BundleInfo>(BundleInfo{request->bundle}));
  Debug::Log("AssetBundleLoaded in StreamingAssetsFolder: " + fileName);
}

Shared<Asset> LocalAssetBundleLoader::RequestLoadAsset(const std::string& fileName, const std::string& assetName,
                                                       AssetType type) {
  const auto info = GetBundle(fileName);
  return info ? info->Bundle->LoadAsset(assetName, type) : nullptr;
}

void LocalAssetBundleLoader::UnloadBundle(const std::string& fileName) {
  const auto info = GetBundle(fileName);
  // Ignores the keep count. For an unknown name info is null, which is not in the list, so nothing
  // is unloaded.
  if (seq::Remove(loadedBundles, info)) info->Unload();
}

void LocalAssetBundleLoader::UnloadAllBundles(bool forceUnloadKeepBundle) {
  for (const auto& info : loadedBundles) {
    if (forceUnloadKeepBundle || info->IsAutoRemove()) info->Unload();
  }
  // Pruning by validity also drops entries that lost their bundle in some other way.
  std::erase_if(loadedBundles, [](const auto& info) { return !info->IsValid(); });
}

Routine FontBundleLoader::LoadFontBundle() {
  // Leaving early also keeps repeated calls from raising the keep count again.
  if (LocalAssetBundleLoader::IsLoaded(CommonFontBundleName)) co_return;
  co_await LocalAssetBundleLoader::LoadBundle(CommonFontBundleName);
  LocalAssetBundleLoader::IncrementKeep(CommonFontBundleName);
}

int SpriteLoader::Load(const std::string& path) {
  const SharedList<Sprite> sprites = PackagedResources::LoadAllSprites(path);
  for (const auto& sprite : sprites) {
    // Names must be unique across all folders loaded since the last Dispose. Sprites added before
    // a clash stay in the map.
    if (!m_dic.emplace(sprite->name, sprite).second)
      throw std::invalid_argument("Two sprites are named " + sprite->name);
  }
  return sprites.empty() ? -1 : seq::Size(sprites);
}

Shared<Sprite> SpriteLoader::GetSprite(const std::string& name) const {
  return m_dic.contains(name) ? m_dic.at(name) : nullptr;
}

}  // namespace Lumo
