// The sprite cache, the single requests and the batches that the two image loaders share. They differ in how a picture
// is read and how its status is kept. Keys are image paths exactly as callers spell them.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace Lumo {

class ImageLoaderBase {
 public:
  enum class LoadingStatus { Waiting, LoadingNow, LoadingFinish, LoadingAbort };
  using OnSprite = Callback<void(const Shared<Sprite>&)>;
  using OnBuiltSprite = Callback<void(const std::string&, const Shared<Sprite>&)>;

  virtual ~ImageLoaderBase() = default;

  // Single requests. An image first asked for without isSceneCache goes at the next screen change. An empty path gets
  // neither callback.
  void SpriteGetAfterLoad(const std::string& path, Callback<> callback, Callback<> errorCallback = nullptr,
                          bool isSceneCache = true);
  Routine SpriteGetCo(std::string path, bool isSceneCache, Callback<> callback, Callback<> errorCallback);
  Routine SpriteGetCo(std::string path, OnSprite callback, bool isSceneCache = true,
                      Callback<> errorCallback = nullptr);
  // Outside the batch. The sprite is null after a failure.
  void LoadIndividualImage(const std::string& imagePath, OnBuiltSprite onBuiltSprite);

  virtual bool IsCached(const std::string& imagePath) const = 0;
  Shared<Sprite> GetLoadedSprite(const std::string& imagePath) const;
  void RegisterSpriteAsCached(const std::string& imagePath, const Shared<Sprite>& sprite, bool isSceneCache = true);
  const std::map<std::string, Shared<Sprite>>& LoadingImageDic() const { return loadingImageDic; }

  // Batches: add the paths, set the callback, start. LoadImgeFromList is false while another batch is loading.
  std::vector<std::string>& LoadingImagePathList() { return loadingImagePathList; }
  void AddImagePath(const std::string& imagePath);
  void AddImagePath(const std::vector<std::string>& imagePathList);
  void SetLoadincFinishCallBack(Callback<> callback) { loadFinishCallBack = std::move(callback); }
  bool LoadImgeFromList(bool isSceneCache = true);
  void ClearLoadingState() { currentLoadStatus = LoadingStatus::Waiting; }
  LoadingStatus GetLoadingStatus() const { return currentLoadStatus; }

  void UnloadCachedSprite(std::string imagePath);
  void UnloadNonSceneCachedSprite();
  void ClearSpecifiedImage(const std::function<bool(const std::string&)>& predicateImageShouldBeDeleted);
  void ClearAllImage();
  void CancelAllLoading();

 protected:
  explicit ImageLoaderBase(Component& routineHost) : host(routineHost) {}

  // Nothing for a path that has not been asked for.
  virtual std::optional<LoadingStatus> StatusOf(const std::string& path) const = 0;
  virtual Routine LoadingImage(std::string imagePath, bool isSceneCache, int waitFrame) = 0;
  virtual Routine LoadIndividual(std::string imagePath, OnBuiltSprite onBuiltSprite) = 0;
  virtual bool IsFinishedImageListRead() const { return CountEnded() >= AwaitedCount(); }
  virtual int CountEnded() const = 0;
  virtual void Forget(const std::string& path) = 0;
  virtual void ForgetAll() = 0;
  virtual void CancelAllResourceLoading() = 0;

  bool HasEnded(const std::string& path) const;
  int AwaitedCount() const;
  void UpdateReserveRemoveImageList(const std::string& path, bool isSceneCache);
  void AddLoadingImageDic(const std::string& path, const Shared<Sprite>& sprite, bool isSceneCache);

  std::vector<std::string> loadingImagePathList;  // keeps its paths after their batch
  std::map<std::string, Shared<Sprite>> loadingImageDic;

 private:
  void AddImagePathAndLoad(const std::string& path, bool isSceneCache);
  void StartLoading(const std::string& path, bool isSceneCache, int waitFrame);
  void LoadingFinishCallback();

  Component& host;
  Callback<> cancelAtSceneLoad;
  std::vector<std::string> reserveRemoveImageList;
  Callback<> loadFinishCallBack;
  LoadingStatus currentLoadStatus = LoadingStatus::Waiting;
  int loadingCount = 0;
};

}  // namespace Lumo
