// The earlier image loader, which reads plain PNG and JPEG files in place of bundles.
#pragma once

#include "core/singleton.h"
#include "resource/loader/image_loader_base.h"

namespace Lumo {

class ImageLoaderOld : public SingletonSceneAgent<ImageLoaderOld>, public ImageLoaderBase {
 public:
  ImageLoaderOld() : ImageLoaderBase(static_cast<Component&>(*this)) {}

  // Does not call back when the file cannot be read or decoded.
  static Routine buildSpriteFromFile(std::string path, OnSprite onBuiltSprite);

  void SetImagePath(const std::vector<std::string>& imagePathList);
  bool IsCached(const std::string& imagePath) const override;
  // Failed images do not count, so a new batch tries them again.
  bool IsFinishedImageListRead() const override;

 private:
  std::optional<LoadingStatus> StatusOf(const std::string& path) const override;
  Routine LoadingImage(std::string imagePath, bool isSceneCache, int waitFrame) override;
  Routine LoadIndividual(std::string imagePath, OnBuiltSprite onBuiltSprite) override;
  int CountEnded() const override;
  void Forget(const std::string& path) override { LoadingStatusDic.erase(path); }
  void ForgetAll() override { LoadingStatusDic.clear(); }
  void CancelAllResourceLoading() override;

  std::map<std::string, LoadingStatus> LoadingStatusDic;  // Waiting while an image loads
};

}  // namespace Lumo
