// Builds one character: loads its bundle, puts its skeleton into a shared renderer template and hands back its player.
// Run one of the Generate routines to its end, keeping the generator alive meanwhile, and then read SpinePlayer.
#pragma once

#include <string>
#include <vector>

#include "base/record.h"
#include "screen/character/rich_spine_bundle_loader.h"
#include "screen/character/rich_spine_player.h"

namespace Lumo {

class SkeletonDataAsset;

struct RichSpineDataAsset {
  std::vector<std::string> presetNames;

  const std::vector<std::string>& PresetNames() const { return presetNames; }
};
LUMO_RECORD(RichSpineDataAsset, void, presetNames);

class RichSpineGenerator {
 public:
  static constexpr const char* CommonRendererBundleName = "common_spine_renderer";
  static constexpr const char* OffScreenRendererName = "RichSpineOffScreenRenderer.prefab";
  static constexpr const char* AdvCommonRendererName = "RichSpineMeshRenderer.prefab";
  static constexpr const char* OutGameCommonRendererName = "RichSpineCanvasRenderer.prefab";
  static constexpr int minAnimatorLayerCount = 4;

  Color DefaultColor;
  bool IsCacheTarget = false;
  Ref<RichSpinePlayer> SpinePlayer;  // Null until built, and after a failure.

  // These draw the character off screen.
  Routine GenerateAdvModel(std::string bundleName, std::string assetName, Ref<SceneObject> parent);
  Routine GenerateOutGameModel(std::string bundleName, std::string assetName, Ref<SceneObject> parent);
  Routine GenerateRichSpineOffScreen(std::string bundleName, std::string assetName, Ref<SceneObject> parent,
                                     std::string containerSuffix);
  // These put it straight into the scene, and into a menu.
  Routine GenerateAdvRichSpineOld(std::string bundleName, std::string assetName, Ref<SceneObject> parent);
  Routine GenerateOutGameRichSpineOld(std::string bundleName, std::string assetName, Ref<SceneObject> parent);

  // Reads a character's bundle and skeleton into the pool, outliving the screen, so that its first showing starts from
  // them. A character already pooled only counts as shown once more.
  static void ReadAhead(const std::string& assetName);

  static void WorldToCanvas(SceneObject& node, float rootScale);
  static void CanvasToWorld(SceneObject& node, float rootScale);

 private:
  Routine LoadBundle(std::string bundleName, std::string assetName, AssetType type, Shared<Asset>* loaded);
  Routine LoadParts(std::string bundleName, std::string assetName, std::string containerSuffix,
                    std::string rendererName);
  static Routine PoolSkeleton(std::string assetName);
  static Routine KeepRenderer();
  Routine LoadSkeletonDataAsset(std::string bundleName, std::string assetName);
  Routine SetupSkeletonData();
  Routine LoadContainerObject(std::string bundleName, std::string assetName, std::string containerSuffix);
  Routine LoadRichSpineDataAsset(std::string bundleName);
  Routine LoadRenderObject(std::string rendererName);
  void CacheContainerOffsetAndScaleFactor();

  Routine GenerateMecanimOffScreen(Ref<SceneObject> parent);
  Routine GenerateMecanim(Ref<SceneObject> parent);
  Routine GenerateMecanimGraphic(Ref<SceneObject> parent);
  Ref<RichSpinePlayer> GenerateSpineRenderer(const Ref<SceneObject>& parent) const;
  Routine SetUpAndShow();
  void SetContainerOffset() const;
  void SetTranslatorSetting() const;

  RichSpineBundleLoader bundleLoader;
  Shared<SkeletonDataAsset> skeletonDataAsset;
  Shared<RichSpineDataAsset> richSpineDataAsset;
  Shared<Asset> rendererPrefab;
  Shared<Asset> containerPrefab;
  Vec3 containerOffset;
  float containerScaleFactor = 1;
};

// Where a container template puts the character, from its parameters "x", "y" and "scale".
struct ContainerPlacement {
  Vec3 offset;
  float scale = 1;

  static ContainerPlacement From(const std::map<std::string, std::string>& parameters);
};

}  // namespace Lumo
