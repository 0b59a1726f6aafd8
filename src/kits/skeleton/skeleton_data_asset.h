// A rig in a bundle, together with the bundle's pictures. A template's factory gets its figure with
//
//   animation->Initialize(SkeletonDataAsset::Load(args.at("bundle"), args.at("skeleton")));
#pragma once

#include <memory>

#include "base/lifetime.h"
#include "kits/skeleton/skeleton_data.h"

namespace Lumo {

class AssetBundle;

class SkeletonDataAsset : public Lifetime {
 public:
  // Null when the bundle has no such text.
  static Shared<SkeletonDataAsset> From(const Shared<AssetBundle>& bundle, const std::string& assetName);
  // The data of a rig in a loaded bundle, read at once. Throws when it is missing or damaged.
  static Shared<SkeletonData> Load(const std::string& bundleName, const std::string& assetName);

  // False once its bundle has been unloaded.
  bool Exists() const;

  // Reads the rig on a worker. When that is done the asset has either data or an error.
  void LoadAsync();
  bool IsDone() const { return data || !error.empty(); }
  const Shared<SkeletonData>& Data() const { return data; }
  const std::string& Error() const { return error; }

 private:
  std::weak_ptr<AssetBundle> bundle;
  std::string assetName;
  std::string rig;
  Shared<SkeletonData> data;
  std::string error;
};

}  // namespace Lumo
