// Takes a template out of a bundle that is loaded already. A missing bundle or template is logged and gives nothing.
#pragma once

#include <string>

#include "engine/ui/node.h"
#include "resource/loader/asset_bundle_loader.h"

namespace Lumo {

struct UnitLoader {
  using BundleKind = AssetBundleLoader::BundleDataType;

  static ui::Node LoadObject(const std::string& bundleName, const std::string& prefabName, BundleKind type);
  static Ref<SceneObject> LoadObjectAndSetPrefab(const Ref<SceneObject>& target, const std::string& bundleName,
                                                 const std::string& prefabName, BundleKind type);
  // Loads the bundles, downloading them first when needed, each name as the first kind that lists it.
  static Routine LoadBundles(std::vector<AssetBundleLoader::Kind> kinds);
  static Routine LoadBundles(std::vector<std::string> names, BundleKind type);
};

}  // namespace Lumo
