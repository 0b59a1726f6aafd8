/*
 * Loads each picture from a bundle of its own and keeps one entry per image path in loadBundles.
 * An entry starts as LoadingNow and ends as LoadingFinish or LoadingAbort, and others wait by
 * polling that status. The entry holds the bundle and its sprite, while the base's loadingImageDic
 * holds the sprites registered for use. The list helper feeds paths through the same loads one at
 * a time and unloads its oldest pictures.
 */
#include "resource/loader/image_loader.h"

#include <filesystem>

#include "base/seq.h"
#include "base/strings.h"
#include "core/debug.h"
#include "resource/loader/asset_bundle_loader.h"

namespace Lumo {

void ImageLoader::BundleInfo::UnloadBundle() {
  if (Bundle) Bundle->Unload(true);
  Bundle = nullptr;
  Sprite = nullptr;
}

// "Icon/Unit/A01.png" gives "icon/unit/a01" for the bundle and "A01" for the sprite, which keeps
// its case.
std::pair<std::string, std::string> ImageLoader::ImagePathToBundleName(const std::string& imagePath) {
  const std::filesystem::path path = imagePath;
  return {str::ToLower(std::filesystem::path(path).replace_extension().string()), path.stem()};
}

bool ImageLoader::IsCached(const std::string& imagePath) const {
  // Both are needed: a finished load may not be registered yet, and GetLoadedSprite reads the
  // dictionary with at(), which throws for a missing path.
  return loadingImageDic.contains(imagePath) && StatusOf(imagePath) == LoadingStatus::LoadingFinish;
}

std::optional<ImageLoader::LoadingStatus> ImageLoader::StatusOf(const std::string& path) const {
  const auto found = loadBundles.find(path);
  return found == loadBundles.end() ? std::nullopt : std::optional(found->second->LoadStatus);
}

Shared<Sprite> ImageLoader::SpriteOf(const std::string& path) const {
  return loadBundles.contains(path) ? loadBundles.at(path)->Sprite : nullptr;
}

Routine ImageLoader::LoadBundleAndAsset(std::string imagePath) {
  // An entry in whatever state ends the call, so a caller may come back while another load still
  // runs, and an aborted image is not tried again until it is forgotten.
  if (loadBundles.contains(imagePath)) co_return;
  // Entered before the first wait, so that a second request finds it. The shared pointer keeps the
  // entry alive if the map drops it meanwhile.
  const auto entry = loadBundles[imagePath] = MakeShared<BundleInfo>();
  const auto names = ImagePathToBundleName(imagePath);

  const Lifetime here;
  std::string file;
  const Ref<AssetBundleLoader> loader = AssetBundleLoader::Instance();
  co_await loader->DownLoadAssetBundleAndGetFilePath(names.first,
                                                     here.Guard([&](const std::string& path) { file = path; }));
  Shared<AssetBundleRequest> request = AssetBundle::LoadFromFileAsync(file);
  co_await request;
  if (!request->bundle && AssetBundleLoader::IsDamagedOnDisk(names.first)) {
    co_await loader->FetchDamagedAgain(names.first, request->error);
    request = AssetBundle::LoadFromFileAsync(file);
    co_await request;
  }

  entry->Bundle = request->bundle;
  entry->Sprite = entry->Bundle ? entry->Bundle->LoadSprite(names.second) : nullptr;
  // Set after the bundle and the sprite with no wait between, so a poll that sees the end also
  // sees the result. A bundle without the sprite counts as aborted.
  entry->LoadStatus = entry->Sprite ? LoadingStatus::LoadingFinish : LoadingStatus::LoadingAbort;
  if (!entry->Bundle) {
    Debug::LogError("Bundle Load Error. path=" + file + ", fileName=" + names.first);
  } else if (!entry->Sprite) {
    Debug::LogError("Bundle Asset Load Error. path=" + file + ", fileName=" + names.second);
  }
}

Routine ImageLoader::LoadingImage(std::string imagePath, bool isSceneCache, int waitFrame) {
  UpdateReserveRemoveImageList(imagePath, isSceneCache);
  if (IsCached(imagePath)) {
    // A cached image takes a frame too, so its finish check does not run inside the loop that
    // starts the batch.
    co_await NextFrame();
    co_return;
  }
  for (; waitFrame > 0; --waitFrame) co_await NextFrame();
  co_await LoadBundleAndAsset(imagePath);
  // An individual load may have been first, and no finish check follows those.
  co_await While([&] { return StatusOf(imagePath) == LoadingStatus::LoadingNow; });
  RegisterSpriteAsCached(imagePath, SpriteOf(imagePath), isSceneCache);
}

Routine ImageLoader::LoadIndividual(std::string imagePath, OnBuiltSprite onBuiltSprite) {
  co_await LoadBundleAndAsset(imagePath);
  RegisterSpriteAsCached(imagePath, SpriteOf(imagePath), false);
  onBuiltSprite(imagePath, SpriteOf(imagePath));
}

// Aborted images count as ended, so one missing picture does not hold up its batch.
int ImageLoader::CountEnded() const {
  return seq::Count(loadingImagePathList, [this](const std::string& path) { return HasEnded(path); });
}

void ImageLoader::Forget(const std::string& path) {
  if (const auto removed = loadBundles.extract(path)) removed.mapped()->UnloadBundle();
}

void ImageLoader::ForgetAll() {
  for (const auto& [path, entry] : std::exchange(loadBundles, {})) entry->UnloadBundle();
}

// The installs of these images go on, so that their files are there the next time.
void ImageLoader::CancelAllResourceLoading() {
  // Their routines have been stopped by CancelAllLoading, so entries left at LoadingNow would
  // never end and would block a new load of the same path.
  std::erase_if(loadBundles, [](const auto& entry) { return entry.second->LoadStatus == LoadingStatus::LoadingNow; });
}

void RangeCoordinatedImageLoaderHelper::AddLoadingQueue(const std::string& path) {
  const auto loader = ImageLoader::Instance();
  if (path.empty() || seq::Contains(imagePathToLoadQueue, path) || seq::Contains(loadedImagePathQueue, path) ||
      seq::Contains(loader->LoadingImagePathList(), path) || loader->IsCached(path)) {
    return;
  }
  imagePathToLoadQueue.push_back(path);
  if (!loading.IsRunning()) loading = StartRoutine(dequeueAndPerform());
}

Routine RangeCoordinatedImageLoaderHelper::dequeueAndPerform() {
  const Lifetime here;
  const auto loader = ImageLoader::Instance();
  while (!imagePathToLoadQueue.empty()) {
    const std::string path = imagePathToLoadQueue.front();
    imagePathToLoadQueue.pop_front();
    // The path may have been queued again while it was loading, since by then it was in neither
    // queue.
    if (loader->IsCached(path)) continue;

    // Unset means no answer yet; a null sprite is an answer, and the path is then skipped.
    std::optional<Shared<Sprite>> sprite;
    loader->LoadIndividualImage(path,
                                here.Guard([&](const std::string&, const Shared<Sprite>& built) { sprite = built; }));
    co_await Until([&] { return sprite.has_value(); });
    if (!*sprite) continue;
    // Registering with true takes the path off the reserve list, so that this queue decides when
    // the picture goes.
    loader->RegisterSpriteAsCached(path, *sprite, true);
    loadedImagePathQueue.push_back(path);
    // With a capacity of 100, the 101st picture unloads the first. A negative capacity counts as
    // 0; compared as it is, it would have the loop take the front of an empty queue.
    for (; seq::Size(loadedImagePathQueue) > std::max(capacity, 0); loadedImagePathQueue.pop_front()) {
      loader->UnloadCachedSprite(loadedImagePathQueue.front());
    }
  }
}

void RangeCoordinatedImageLoaderHelper::OnDestroy() {
  if (!ImageLoader::HasInstance()) return;
  for (const std::string& path : loadedImagePathQueue) ImageLoader::Instance()->UnloadCachedSprite(path);
  ImageLoader::Instance()->ClearLoadingState();
}

}  // namespace Lumo
