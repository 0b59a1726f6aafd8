// Fetches one asset of a character's bundle, downloading the bundle when needed.
#pragma once

#include <string>

#include "engine/routine/routine.h"
#include "kits/media/asset_bundle.h"
#include "resource/loader/asset_bundle_loader.h"

namespace Lumo {

class RichSpineBundleLoader {
 public:
  static constexpr auto BundleType = AssetBundleLoader::BundleDataType::RichSpine;

  // Of the last load; null when it failed.
  Shared<AssetBundle> LoadedBundle;
  Shared<Asset> LoadedObject;

  Routine LoadBundle(std::string fileName, std::string assetName);

  // A kept bundle survives changes of screen.
  static void Keep(const std::string& bundleName);
  static void Unkeep(const std::string& bundleName);
};

// A character's bundle is named after its asset, without folder or extension.
std::string CharacterBundleName(const std::string& assetName);

}  // namespace Lumo
