// The service through which screens get the game's downloadable pictures, each delivered as a bundle of its own. Most
// of its operations are in ImageLoaderBase:
//
//   ImageLoader::Instance()->SpriteGetAfterLoad(path, Guard([this, path] {
//     icon->SetSprite(ImageLoader::Instance()->GetLoadedSprite(path));
//   }));
#pragma once

#include <deque>

#include "core/singleton.h"
#include "resource/loader/image_loader_base.h"

namespace Lumo {

class AssetBundle;

class ImageLoader : public SingletonSceneAgent<ImageLoader>, public ImageLoaderBase {
 public:
  ImageLoader() : ImageLoaderBase(static_cast<Component&>(*this)) {}

  // The bundle's name and the sprite's.
  static std::pair<std::string, std::string> ImagePathToBundleName(const std::string& imagePath);

  bool IsCached(const std::string& imagePath) const override;

 private:
  struct BundleInfo {
    LoadingStatus LoadStatus = LoadingStatus::LoadingNow;
    Shared<AssetBundle> Bundle;
    Shared<Lumo::Sprite> Sprite;

    void UnloadBundle();
  };

  std::optional<LoadingStatus> StatusOf(const std::string& path) const override;
  Routine LoadingImage(std::string imagePath, bool isSceneCache, int waitFrame) override;
  Routine LoadIndividual(std::string imagePath, OnBuiltSprite onBuiltSprite) override;
  int CountEnded() const override;
  void Forget(const std::string& path) override;
  void ForgetAll() override;
  void CancelAllResourceLoading() override;

  Routine LoadBundleAndAsset(std::string imagePath);
  Shared<Lumo::Sprite> SpriteOf(const std::string& path) const;

  std::map<std::string, Shared<BundleInfo>> loadBundles;
};

// For long scrolling lists: loads the images of the rows that come into view one after another, and unloads the oldest
// beyond its capacity.
class RangeCoordinatedImageLoaderHelper : public Component {
 public:
  int capacity = 100;

  void AddLoadingQueue(const std::string& path);

 protected:
  void OnDestroy() override;

 private:
  Routine dequeueAndPerform();

  std::deque<std::string> imagePathToLoadQueue;
  std::deque<std::string> loadedImagePathQueue;
  RoutineHandle loading;
};

}  // namespace Lumo
