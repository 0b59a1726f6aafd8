/*
 * Fetches templates from asset bundles and, if asked, instantiates them under a target.
 * LoadBundles is the waiting half: it should finish before LoadObject asks for the same bundles.
 */
#include "battle/unit/unit_loader.h"

#include "base/seq.h"
#include "base/strings.h"
#include "core/debug.h"
#include "kits/media/asset_bundle.h"

namespace Lumo {

ui::Node UnitLoader::LoadObject(const std::string& bundleName, const std::string& prefabName, BundleKind type) {
  const auto bundle = AssetBundleLoader::Instance()->AssetLoad(str::ToLower(bundleName), type);
  if (!bundle) {
    Debug::LogError("bundleName: \"" + bundleName + "\"が読み込めませんでした");
    return nullptr;
  }
  ui::Node prefab = bundle->LoadTemplate(prefabName);
  if (!prefab) Debug::LogError("prefabName: \"" + prefabName + "\"が読み込めませんでした");
  return prefab;
}

Ref<SceneObject> UnitLoader::LoadObjectAndSetPrefab(const Ref<SceneObject>& target, const std::string& bundleName,
                                                    const std::string& prefabName, BundleKind type) {
  ui::Node prefab = LoadObject(bundleName, prefabName, type);
  // Position and scale are reset, so whatever the template holds for them does not shift the copy
  // within its target.
  return prefab ? Instantiate(prefab.Position({}).Scale(1), target) : nullptr;
}

Routine UnitLoader::LoadBundles(std::vector<AssetBundleLoader::Kind> kinds) {
  // With no names at all there is nothing to wait for, so the routine ends without calling the
  // loader.
  if (seq::All(kinds, [](const auto& kind) { return kind.names.empty(); })) co_return;
  // The callback writes to a local of this routine by reference, so it is tied to a lifetime that
  // ends with the routine.
  const Lifetime here;
  bool isLoaded = false;
  AssetBundleLoader::Instance()->GetBundlesInOrder(std::move(kinds), here.Guard([&] { isLoaded = true; }));
  co_await Until([&] { return isLoaded; });
}

Routine UnitLoader::LoadBundles(std::vector<std::string> names, BundleKind type) {
  return LoadBundles({{std::move(names), type}});
}

}  // namespace Lumo
