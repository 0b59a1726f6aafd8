/*
 * Loads a unit bundle and then a material bundle, instantiates the figure under the given parent
 * and hands it over one frame later. The names of both bundles are kept in two sets, which the
 * unload method walks to release them. A finished unit can then be turned into a battle avatar
 * under another parent.
 */
#include "resource/loader/unit_detail_asset_bundle_loader.h"

#include "battle/avatar/ingame_bridge_logic.h"
#include "battle/unit/ally_unit_controller.h"
#include "core/debug.h"

namespace Lumo {

namespace {

using BundleDataType = AssetBundleLoader::BundleDataType;

// The bundle loader makes a second request for a name wait for the first.
Routine LoadBundle(std::string name, BundleDataType type) {
  // Turns the loader's callback into something a routine can await. The flag lives in this frame,
  // hence the guard.
  const Lifetime here;
  bool isDone = false;
  AssetBundleLoader::Instance()->GetBundle(name, here.Guard([&] { isDone = true; }), type);
  co_await Until([&] { return isDone; });
}

}  // namespace

void UnitDetailAssetBundleLoader::UnitLoaderPrebs(const std::string& prefabName, const std::string& materialName,
                                                  const std::string& layerName, const Ref<SceneObject>& trans,
                                                  OnLoad onLoad) {
  StartRoutine(SetAssetLoader(prefabName, materialName, trans, onLoad));
}

Routine UnitDetailAssetBundleLoader::SetAssetLoader(std::string prefabName, std::string materialName,
                                                    Ref<SceneObject> trans, OnLoad onLoad) {
  co_await LoadBundle(prefabName, BundleDataType::Unit);
  // Recorded before the bundle is checked, so the name is there to unload even when a later step
  // gives up. The set holds a name once however often it is shown.
  loadedUnitAssetList.insert(prefabName);
  co_await LoadBundle(materialName, BundleDataType::Material);
  loadedMaterialAssetList.insert(materialName);
  // Tested after both loads because the parent may be destroyed meanwhile. Nothing suspends
  // between here and Instantiate, so the result still holds there.
  if (prefabName.empty() || !trans) co_return;

  const Shared<AssetBundle> bundle = AssetBundleLoader::Instance()->AssetLoad(prefabName, BundleDataType::Unit);
  const ui::Node figure = bundle ? bundle->LoadTemplate(prefabName) : ui::Node();
  if (!figure)
    co_return Debug::LogError("Error: UnitDetailAssetBundleLoader.SetAssetLoader => prefabName: " + prefabName +
                              "の AssetBundle読み込みに失敗しました");
  Debug::Log("アセットバンドルからロード : " + prefabName);

  const Ref<SceneObject> unit = Instantiate(figure, trans);
  if (const auto controller = unit->GetComponent<AllyUnitController>()) controller->SetGameSpeed(1);
  // A parent at order 10 puts the unit at 11.
  unit->sortingOrder = trans->SortingOrder() + 1;
  co_await NextFrame();
  // The unit may have been destroyed during that frame, in which case onLoad is not called.
  if (unit) onLoad(unit);
}

Ref<OutgameBattleAvatarController> UnitDetailAssetBundleLoader::ToIngame(const Ref<SceneObject>& unit,
                                                                         const Ref<SceneObject>& parent) {
  const Ref<SceneObject> avatar =
      unit && parent ? IngameBridgeLogic::Instance()->BuildOutgameBattleAvatar(unit) : nullptr;
  if (!avatar) return nullptr;
  avatar->SetParent(parent);
  return avatar->GetComponentInChildren<OutgameBattleAvatarController>(true);
}

void UnitDetailAssetBundleLoader::UnloadDetailUnitBundles() {
  for (const std::string& name : loadedUnitAssetList)
    AssetBundleLoader::Instance()->DestroySingleBundle(name, BundleDataType::Unit);
  for (const std::string& name : loadedMaterialAssetList)
    AssetBundleLoader::Instance()->DestroySingleBundle(name, BundleDataType::Material);
  // Without this, the next unload would destroy the same names again.
  ClearLoadedList();
}

// Called alone, this only forgets the names; the bundles are not unloaded.
void UnitDetailAssetBundleLoader::ClearLoadedList() {
  loadedUnitAssetList.clear();
  loadedMaterialAssetList.clear();
}

}  // namespace Lumo
