/*
 * Keeps track of images by path and tells callers when they are ready, while the derived class
 * does the loading and holds each path's status. A batch is gathered with AddImagePath and started
 * by LoadImgeFromList; each load that ends runs LoadingFinishCallback, which calls
 * loadFinishCallBack once the awaited number is reached. SpriteGetCo serves a single image and
 * polls its status frame by frame. reserveRemoveImageList names the pictures that
 * UnloadNonSceneCachedSprite drops.
 */
#include "resource/loader/image_loader_base.h"

#include "base/seq.h"
#include "screen/scene/scene_task_cleaner.h"

namespace Lumo {

void ImageLoaderBase::SpriteGetAfterLoad(const std::string& path, Callback<> callback, Callback<> errorCallback,
                                         bool isSceneCache) {
  host.StartRoutine(SpriteGetCo(path, isSceneCache, callback, errorCallback));
}

Routine ImageLoaderBase::SpriteGetCo(std::string path, bool isSceneCache, Callback<> callback,
                                     Callback<> errorCallback) {
  if (path.empty()) co_return;
  const Liveness loader = host.Watch();  // the caller's routine may outlive it
  UpdateReserveRemoveImageList(path, isSceneCache);
  // An image that has already ended gets its callback without waiting a frame; an aborted one gets
  // errorCallback until it is forgotten.
  while (!HasEnded(path)) {
    // A listed path without a status is left alone, as its batch load may still be waiting for its
    // frame. A path gone from both, as after CancelAllLoading, is started anew.
    if (!StatusOf(path) && !seq::Contains(loadingImagePathList, path)) AddImagePathAndLoad(path, isSceneCache);
    co_await NextFrame();
    if (!loader.IsAlive()) co_return;
  }
  (StatusOf(path) == LoadingStatus::LoadingFinish ? callback : errorCallback)();
}

Routine ImageLoaderBase::SpriteGetCo(std::string path, OnSprite callback, bool isSceneCache, Callback<> errorCallback) {
  return SpriteGetCo(path, isSceneCache, host.Guard([this, path, callback] { callback(GetLoadedSprite(path)); }),
                     errorCallback);
}

void ImageLoaderBase::LoadIndividualImage(const std::string& imagePath, OnBuiltSprite onBuiltSprite) {
  if (!imagePath.empty() && onBuiltSprite) host.StartRoutine(LoadIndividual(imagePath, onBuiltSprite));
}

Shared<Sprite> ImageLoaderBase::GetLoadedSprite(const std::string& imagePath) const {
  return IsCached(imagePath) ? loadingImageDic.at(imagePath) : nullptr;
}

void ImageLoaderBase::RegisterSpriteAsCached(const std::string& imagePath, const Shared<Sprite>& sprite,
                                             bool isSceneCache) {
  if (!imagePath.empty() && sprite) AddLoadingImageDic(imagePath, sprite, isSceneCache);
}

void ImageLoaderBase::AddImagePath(const std::string& imagePath) {
  if (!imagePath.empty() && !seq::Contains(loadingImagePathList, imagePath)) loadingImagePathList.push_back(imagePath);
}

void ImageLoaderBase::AddImagePath(const std::vector<std::string>& imagePathList) {
  for (const std::string& path : imagePathList) AddImagePath(path);
}

bool ImageLoaderBase::LoadImgeFromList(bool isSceneCache) {
  if (!cancelAtSceneLoad) cancelAtSceneLoad = host.Guard([this] { CancelAllLoading(); });
  SceneTaskCleaner::Instance()->Add(cancelAtSceneLoad);
  // A running batch refuses a second one; paths added meanwhile stay in the list for a later call.
  if (currentLoadStatus == LoadingStatus::LoadingNow) return false;

  loadingCount = seq::Size(loadingImagePathList);
  for (const std::string& path : loadingImagePathList) UpdateReserveRemoveImageList(path, isSceneCache);
  // Nothing is left to wait for, so the finish callback comes within this call.
  if (loadingCount == 0 || IsFinishedImageListRead()) {
    LoadingFinishCallback();
    return true;
  }
  currentLoadStatus = LoadingStatus::LoadingNow;
  // For paths that are new, already started, new and new, the waits are 0, 0, 1 and 2 frames.
  int waitFrame = 0;
  for (const std::string& path : std::vector(loadingImagePathList)) {
    // The starts are spread over frames, one load a frame. The list keeps the images of earlier batches, and a
    // single request may have started one already: only those that nobody loads yet take a frame each.
    StartLoading(path, isSceneCache, StatusOf(path) ? 0 : waitFrame++);
  }
  return true;
}

void ImageLoaderBase::AddImagePathAndLoad(const std::string& path, bool isSceneCache) {
  AddImagePath(path);
  // The count follows the whole list, so a batch that is running now waits for this image as well.
  loadingCount = seq::Size(loadingImagePathList);
  StartLoading(path, isSceneCache, 0);
}

void ImageLoaderBase::StartLoading(const std::string& path, bool isSceneCache, int waitFrame) {
  host.StartRoutine(LoadingImage(path, isSceneCache, waitFrame), host.Guard([this] { LoadingFinishCallback(); }));
}

void ImageLoaderBase::LoadingFinishCallback() {
  // With 5 images counted and 3 ended, nothing happens yet. If one is unloaded, the list has 4 and
  // the fourth end completes the batch.
  if (CountEnded() < AwaitedCount()) return;
  currentLoadStatus = LoadingStatus::LoadingFinish;
  // The status is set and the member emptied before the call, so the callback can start another
  // batch with a callback of its own, and later ends do not call this one again.
  std::exchange(loadFinishCallBack, nullptr)();
}

bool ImageLoaderBase::HasEnded(const std::string& path) const {
  const auto status = StatusOf(path);
  return status == LoadingStatus::LoadingFinish || status == LoadingStatus::LoadingAbort;
}

// An image that is unloaded during its batch is no longer waited for.
int ImageLoaderBase::AwaitedCount() const { return std::min(loadingCount, seq::Size(loadingImagePathList)); }

// With false, a path is reserved only while it has neither a status nor a sprite, so this must run
// before the load makes its entry. A picture already loaded for keeping is therefore not marked
// for removal by a later request with false.
void ImageLoaderBase::UpdateReserveRemoveImageList(const std::string& path, bool isSceneCache) {
  if (isSceneCache) {
    seq::Remove(reserveRemoveImageList, path);
  } else if (!StatusOf(path) && !loadingImageDic.contains(path) && !seq::Contains(reserveRemoveImageList, path)) {
    reserveRemoveImageList.push_back(path);
  }
}

void ImageLoaderBase::AddLoadingImageDic(const std::string& path, const Shared<Sprite>& sprite, bool isSceneCache) {
  UpdateReserveRemoveImageList(path, isSceneCache);
  // emplace keeps the sprite registered first, so registering a path again changes only its place
  // on the reserve list.
  loadingImageDic.emplace(path, sprite);
}

// Taken by value, since the caller's string may be an element of the list that is shortened below.
void ImageLoaderBase::UnloadCachedSprite(std::string imagePath) {
  loadingImageDic.erase(imagePath);
  Forget(imagePath);
  seq::Remove(loadingImagePathList, imagePath);
}

void ImageLoaderBase::UnloadNonSceneCachedSprite() {
  for (const std::string& path : std::exchange(reserveRemoveImageList, {})) UnloadCachedSprite(path);
}

void ImageLoaderBase::ClearSpecifiedImage(
    const std::function<bool(const std::string&)>& predicateImageShouldBeDeleted) {
  if (!predicateImageShouldBeDeleted) return;
  // The batch's path list stays as it is, so that the next batch loads these pictures again.
  for (const auto& [path, sprite] : std::map(loadingImageDic)) {
    if (path.empty() || !predicateImageShouldBeDeleted(path)) continue;
    // The loop runs over a copy of the map, so erasing here does not disturb it and `path` stays
    // valid for Forget.
    loadingImageDic.erase(path);
    Forget(path);
  }
}

void ImageLoaderBase::ClearAllImage() {
  ForgetAll();
  loadingImagePathList.clear();
  loadingImageDic.clear();
  reserveRemoveImageList.clear();
}

void ImageLoaderBase::CancelAllLoading() {
  // The routines stop first; only then are unfinished entries dropped, as nobody would end them.
  // The batch's callback is discarded uncalled, and sprites already registered stay.
  host.StopAllRoutines();
  CancelAllResourceLoading();
  loadingImagePathList.clear();
  loadFinishCallBack = nullptr;
  currentLoadStatus = LoadingStatus::Waiting;
  loadingCount = 0;
}

}  // namespace Lumo
