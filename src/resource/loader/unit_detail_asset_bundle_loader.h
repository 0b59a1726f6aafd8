// Builds the unit figure of the card detail popup, and remembers which bundles that took.
#pragma once

#include <set>
#include <string>

#include "resource/loader/asset_bundle_loader.h"

namespace Lumo {

class OutgameBattleAvatarController;

class UnitDetailAssetBundleLoader : public SingletonSceneAgent<UnitDetailAssetBundleLoader> {
 public:
  using OnLoad = Callback<void(const Ref<SceneObject>&)>;

  // onLoad is not called when the unit cannot be loaded. The unit is drawn just above its parent, whatever layerName.
  void UnitLoaderPrebs(const std::string& prefabName, const std::string& materialName, const std::string& layerName,
                       const Ref<SceneObject>& trans, OnLoad onLoad = nullptr);
  Ref<OutgameBattleAvatarController> ToIngame(const Ref<SceneObject>& unit, const Ref<SceneObject>& parent);
  void UnloadDetailUnitBundles();
  void ClearLoadedList();

 private:
  Routine SetAssetLoader(std::string prefabName, std::string materialName, Ref<SceneObject> trans, OnLoad onLoad);

  std::set<std::string> loadedUnitAssetList;
  std::set<std::string> loadedMaterialAssetList;
};

}  // namespace Lumo
