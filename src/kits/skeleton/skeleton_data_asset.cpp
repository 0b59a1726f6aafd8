/*
 * Fetches a rig's text from a bundle, parses it and attaches the bundle's sprites. Load does all
 * of this at once and throws on failure, while LoadAsync parses on a worker and ends with either
 * data or an error message. The asset holds its bundle weakly, so it does not keep it loaded.
 */
#include "kits/skeleton/skeleton_data_asset.h"

#include "engine/routine/workers.h"
#include "kits/media/asset_bundle.h"

namespace Lumo {
namespace {

Shared<SkeletonData> WithPictures(SkeletonData data, const AssetBundle& bundle) {
  for (SkeletonData::Picture& picture : data.pictures) picture.sprite = bundle.LoadSprite(picture.name);
  return MakeShared<SkeletonData>(std::move(data));
}

}  // namespace

Shared<SkeletonDataAsset> SkeletonDataAsset::From(const Shared<AssetBundle>& bundle, const std::string& assetName) {
  std::optional<std::string> rig = bundle ? bundle->LoadText(assetName) : std::nullopt;
  if (!rig) return nullptr;
  const auto asset = MakeShared<SkeletonDataAsset>();
  asset->bundle = bundle.Pointer();
  asset->assetName = assetName;
  asset->rig = std::move(*rig);
  return asset;
}

Shared<SkeletonData> SkeletonDataAsset::Load(const std::string& bundleName, const std::string& assetName) {
  const Shared<AssetBundle> bundle = AssetBundle::Find(bundleName);
  const Shared<SkeletonDataAsset> asset = From(bundle, assetName);
  // A null bundle also ends here, since From gives null for it, so the bundle can be dereferenced
  // below.
  if (!asset) throw std::runtime_error("No rig " + assetName + " in the loaded bundle " + bundleName);
  return WithPictures(SkeletonData::Parse(asset->rig), *bundle);
}

bool SkeletonDataAsset::Exists() const {
  const auto owner = bundle.lock();
  // Comparing the objects matters: a bundle loaded later under the same name is not the one this
  // asset came from.
  return owner && AssetBundle::Find(owner->name).Get() == owner.get();
}

void SkeletonDataAsset::LoadAsync() {
  struct Outcome {
    SkeletonData data;
    std::string error;
  };
  const auto outcome = std::make_shared<Outcome>();
  // Works on its own copy of the text and a shared outcome, so it touches no member of the asset
  // while on the worker.
  const auto parse = [outcome, text = rig] {
    try {
      outcome->data = SkeletonData::Parse(text);
    } catch (const FormatError& failure) {
      outcome->error = failure.what();
    }
  };
  Workers::Run(parse, Guard([this, outcome] {
                 const auto owner = bundle.lock();
                 error = owner ? outcome->error : "The bundle of " + assetName + " was unloaded";
                 // Pictures are loaded only here, after the parse, and only if the bundle is still
                 // there.
                 if (error.empty()) data = WithPictures(std::move(outcome->data), *owner);
               }));
}

}  // namespace Lumo
