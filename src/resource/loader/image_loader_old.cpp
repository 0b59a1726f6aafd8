/*
 * Installs a picture file, decodes it into a sprite and records the outcome in a status map beside
 * the base class's sprite cache. Batch and individual loads share one helper for installing and
 * building, but only the batch path touches the cache and the map. Batch progress is read from
 * that map, so LoadingImage has to write a final status both for a cached picture and for a loaded
 * one.
 */
#include "resource/loader/image_loader_old.h"

#include "base/seq.h"
#include "kits/media/file_system.h"
#include "resource/file_util.h"
#include "resource/mdw_mng.h"
#include "resource/resource_util.h"

namespace Lumo {

namespace {

// The pointer targets a local of the awaiting routine. It is left untouched when the build fails,
// which callers see as a null sprite.
Routine InstallAndBuild(std::string imagePath, Shared<Sprite>* sprite) {
  const Lifetime here;
  co_await ResourceUtil::CheckInstallCo(imagePath);
  co_await ImageLoaderOld::buildSpriteFromFile(FileUtil::GetLocalPath(imagePath),
                                               here.Guard([&](const Shared<Sprite>& built) { *sprite = built; }));
}

}  // namespace

Routine ImageLoaderOld::buildSpriteFromFile(std::string path, OnSprite onBuiltSprite) {
  if (path.empty() || !onBuiltSprite) co_return;
  // Waits until binders and loaders are below their limits, before the request takes one.
  co_await Until(&MdwMng::CanReadFile);
  const auto request = MakeShared<MdwFsLoadFileRequest>(MdwFsBinder(), path);
  co_await request;
  if (!request->error.empty()) co_return;
  co_await ResourceUtil::DecodePictureCo(std::move(request->bytes),
                                         Unowned([onBuiltSprite](const Shared<Sprite>& sprite) {
                                           if (sprite) onBuiltSprite(sprite);
                                         }));
}

void ImageLoaderOld::SetImagePath(const std::vector<std::string>& imagePathList) {
  loadingImagePathList.clear();
  AddImagePath(imagePathList);
}

bool ImageLoaderOld::IsCached(const std::string& imagePath) const {
  // A sprite put in through RegisterSpriteAsCached may have no status here, and then does not
  // count as cached.
  return loadingImageDic.contains(imagePath) && LoadingStatusDic.contains(imagePath);
}

bool ImageLoaderOld::IsFinishedImageListRead() const {
  // With three images awaited and one aborted, 2 is compared with 3 and the list stays unfinished.
  return seq::Count(LoadingStatusDic, [](const auto& entry) { return entry.second == LoadingStatus::LoadingFinish; }) ==
         AwaitedCount();
}

std::optional<ImageLoaderOld::LoadingStatus> ImageLoaderOld::StatusOf(const std::string& path) const {
  return LoadingStatusDic.contains(path) ? std::optional(LoadingStatusDic.at(path)) : std::nullopt;
}

Routine ImageLoaderOld::LoadingImage(std::string imagePath, bool isSceneCache, int waitFrame) {
  UpdateReserveRemoveImageList(imagePath, isSceneCache);
  if (loadingImageDic.contains(imagePath)) {
    LoadingStatusDic[imagePath] = LoadingStatus::LoadingFinish;
    co_await NextFrame();
    co_return;
  }
  for (; waitFrame > 0; --waitFrame) co_await NextFrame();
  // Marks the install as under way only after the frame delay. CancelAllResourceLoading looks for
  // this value.
  LoadingStatusDic[imagePath] = LoadingStatus::Waiting;
  Shared<Sprite> sprite;
  co_await InstallAndBuild(imagePath, &sprite);
  RegisterSpriteAsCached(imagePath, sprite, isSceneCache);
  LoadingStatusDic[imagePath] = sprite ? LoadingStatus::LoadingFinish : LoadingStatus::LoadingAbort;
}

Routine ImageLoaderOld::LoadIndividual(std::string imagePath, OnBuiltSprite onBuiltSprite) {
  Shared<Sprite> sprite;
  co_await InstallAndBuild(imagePath, &sprite);
  onBuiltSprite(imagePath, sprite);
}

int ImageLoaderOld::CountEnded() const {
  return seq::Count(LoadingStatusDic, [this](const auto& entry) { return HasEnded(entry.first); });
}

void ImageLoaderOld::CancelAllResourceLoading() {
  // The map is emptied first, so the loop runs over a detached copy that later status changes
  // cannot disturb.
  for (const auto& [path, status] : std::exchange(LoadingStatusDic, {})) {
    if (status == LoadingStatus::Waiting) ResourceUtil::ClearInstallStatus(path);
  }
}

}  // namespace Lumo
