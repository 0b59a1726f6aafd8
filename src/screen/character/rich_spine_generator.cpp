/*
 * Loads the four parts of a character one after another, then instantiates them and reveals the
 * result. The parts are the skeleton, the container template, the preset list and the shared
 * renderer; they collect in members that the build step reads. Only the skeleton and the renderer
 * are essential. The off-screen path takes just the placement from the container, while the others
 * instantiate it as the parent of the figure. Skeletons come from the pool when it has them, and
 * enter it only if IsCacheTarget is set.
 */
#include "screen/character/rich_spine_generator.h"

#include "base/json.h"
#include "core/debug.h"
#include "core/telmo_coroutine.h"
#include "engine/animation/animator.h"
#include "kits/skeleton/skeleton_data_asset.h"
#include "kits/skeleton/skeleton_mecanim.h"
#include "screen/character/character_graph.h"
#include "screen/character/rich_spine_asset_pool.h"
#include "screen/character/rich_spine_const.h"

namespace Lumo {
namespace {

constexpr float kCanvasUnitsPerWorldUnit = 100;

void LogMissing(const char* what, const std::string& bundleName, const std::string& assetName) {
  Debug::LogError(what + bundleName + ", assetName=" + assetName);
}

}  // namespace

// A parameter that is absent or not a number falls back by itself: x="12" with scale="abc" gives
// the offset (12, 0) and the scale 1.
ContainerPlacement ContainerPlacement::From(const std::map<std::string, std::string>& parameters) {
  const auto number = [&](const char* name, float fallback) {
    return parameters.contains(name) ? str::TryParseFloat(parameters.at(name)).value_or(fallback) : fallback;
  };
  return {{number("x", 0), number("y", 0)}, number("scale", 1)};
}

Routine RichSpineGenerator::GenerateAdvModel(std::string bundleName, std::string assetName, Ref<SceneObject> parent) {
  return GenerateRichSpineOffScreen(bundleName, assetName, parent, RichSpineConst::ContainerMeshNameSuffix);
}

Routine RichSpineGenerator::GenerateOutGameModel(std::string bundleName, std::string assetName,
                                                 Ref<SceneObject> parent) {
  return GenerateRichSpineOffScreen(bundleName, assetName, parent, RichSpineConst::ContainerCanvasNameSuffix);
}

Routine RichSpineGenerator::GenerateRichSpineOffScreen(std::string bundleName, std::string assetName,
                                                       Ref<SceneObject> parent, std::string containerSuffix) {
  co_await LoadParts(bundleName, assetName, containerSuffix, OffScreenRendererName);
  // The placement must be read before the template is dropped. With no template left,
  // GenerateSpineRenderer puts the figure directly under the parent, and SetContainerOffset
  // applies the placement instead.
  CacheContainerOffsetAndScaleFactor();
  containerPrefab = nullptr;
  co_await GenerateMecanimOffScreen(parent);
}

Routine RichSpineGenerator::GenerateAdvRichSpineOld(std::string bundleName, std::string assetName,
                                                    Ref<SceneObject> parent) {
  // The container template stays set here, so it is instantiated and brings its own placement.
  co_await LoadParts(bundleName, assetName, RichSpineConst::ContainerMeshNameSuffix, AdvCommonRendererName);
  co_await GenerateMecanim(parent);
}

Routine RichSpineGenerator::GenerateOutGameRichSpineOld(std::string bundleName, std::string assetName,
                                                        Ref<SceneObject> parent) {
  co_await LoadParts(bundleName, assetName, RichSpineConst::ContainerCanvasNameSuffix, OutGameCommonRendererName);
  co_await GenerateMecanimGraphic(parent);
}

// With a root scale of 0.5, a position of 10 becomes 20 and a scale of 1 becomes 0.02.
// CanvasToWorld is the exact reverse, so a change to one needs the same change in the other. The
// root scale must not be zero.
void RichSpineGenerator::WorldToCanvas(SceneObject& node, float rootScale) {
  node.SetAnchoredPosition(node.AnchoredPosition() / rootScale);
  node.SetLocalScale(node.LocalScale() / (rootScale * kCanvasUnitsPerWorldUnit));
}

void RichSpineGenerator::CanvasToWorld(SceneObject& node, float rootScale) {
  node.SetAnchoredPosition(node.AnchoredPosition() * rootScale);
  node.SetLocalScale(node.LocalScale() * (rootScale * kCanvasUnitsPerWorldUnit));
}

// An asset of another type counts as missing.
Routine RichSpineGenerator::LoadBundle(std::string bundleName, std::string assetName, AssetType type,
                                       Shared<Asset>* loaded) {
  // The loader has one result slot, which the next load overwrites, so the asset is copied out
  // through the pointer. Its target must live until this routine ends.
  co_await bundleLoader.LoadBundle(bundleName, assetName);
  const Shared<Asset>& asset = bundleLoader.LoadedObject;
  *loaded = asset && asset->type == type ? asset : nullptr;
}

// Whatever is missing is logged, and the build goes on with what it has.
Routine RichSpineGenerator::LoadParts(std::string bundleName, std::string assetName, std::string containerSuffix,
                                      std::string rendererName) {
  // These run in turn because they share one bundleLoader; side by side they would overwrite each
  // other's results.
  co_await LoadSkeletonDataAsset(bundleName, assetName);
  co_await LoadContainerObject(bundleName, assetName, containerSuffix);
  co_await LoadRichSpineDataAsset(bundleName);
  co_await LoadRenderObject(rendererName);
}

// The renderer's bundle beside the character's: each read takes frames of its own, whatever its size.
void RichSpineGenerator::ReadAhead(const std::string& assetName) {
  if (str::Trim(assetName).empty()) return;
  TelmoCoroutine::Process(PoolSkeleton(assetName));
  TelmoCoroutine::Process(KeepRenderer());
}

Routine RichSpineGenerator::PoolSkeleton(std::string assetName) {
  // The generator lives in the routine's own frame, so it lasts as long as the load that uses its
  // members.
  RichSpineGenerator generator;
  generator.IsCacheTarget = true;
  co_await generator.LoadSkeletonDataAsset(CharacterBundleName(assetName), assetName);
}

Routine RichSpineGenerator::KeepRenderer() {
  RichSpineGenerator generator;
  // The loaded template goes away with the generator; what remains is the keep mark on its bundle.
  co_await generator.LoadRenderObject(OffScreenRendererName);
}

Routine RichSpineGenerator::LoadSkeletonDataAsset(std::string bundleName, std::string assetName) {
  // Any build may use a pooled skeleton, but only one that is a cache target earns it points.
  skeletonDataAsset = RichSpineAssetPool::GetCache(bundleName, IsCacheTarget);
  if (skeletonDataAsset) {
    co_await skeletonDataAsset;  // Another build may have pooled it a moment ago.
    co_return;
  }
  co_await bundleLoader.LoadBundle(bundleName, assetName);
  skeletonDataAsset = SkeletonDataAsset::From(bundleLoader.LoadedBundle, assetName);
  if (!skeletonDataAsset) co_return LogMissing("Not found SkeletonDataAsset. fileName=", bundleName, assetName);
  // Pooled before its data is read, so that a second build starting meanwhile finds this asset and
  // waits for it instead of loading another.
  if (IsCacheTarget) RichSpineAssetPool::SetCache(bundleName, skeletonDataAsset);
  co_await SetupSkeletonData();
}

Routine RichSpineGenerator::SetupSkeletonData() {
  skeletonDataAsset->LoadAsync();
  co_await skeletonDataAsset;
  // A failed read is only logged here; GenerateSpineRenderer refuses a skeleton without data.
  if (!skeletonDataAsset->Data()) Debug::LogError(skeletonDataAsset->Error());
}

Routine RichSpineGenerator::LoadContainerObject(std::string bundleName, std::string assetName,
                                                std::string containerSuffix) {
  // The template is named after the asset: "anna.json" with the mesh suffix gives
  // "anna_container_mesh.prefab".
  return LoadBundle(bundleName, CharacterBundleName(assetName) + containerSuffix, AssetType::Template,
                    &containerPrefab);
}

Routine RichSpineGenerator::LoadRichSpineDataAsset(std::string bundleName) {
  const std::string assetName = bundleName + RichSpineConst::DataAssetNameSuffix;
  Shared<Asset> asset;
  co_await LoadBundle(bundleName, assetName, AssetType::Text, &asset);
  // Malformed text must not end the whole build. The character then appears with an empty preset
  // list.
  try {
    if (asset) richSpineDataAsset = MakeShared<RichSpineDataAsset>(Json::Read<RichSpineDataAsset>(asset->text));
  } catch (const FormatError& error) {
    Debug::LogError(error.what());
  }
  if (!richSpineDataAsset) LogMissing("Not found RichSpineDataAsset. fileName=", bundleName, assetName);
}

Routine RichSpineGenerator::LoadRenderObject(std::string rendererName) {
  co_await LoadBundle(CommonRendererBundleName, rendererName, AssetType::Template, &rendererPrefab);
  if (!rendererPrefab) LogMissing("Not found RendererObject. fileName=", CommonRendererBundleName, rendererName);
  RichSpineBundleLoader::Keep(CommonRendererBundleName);
}

void RichSpineGenerator::CacheContainerOffsetAndScaleFactor() {
  const auto placement = containerPrefab ? ContainerPlacement::From(containerPrefab->parameters) : ContainerPlacement{};
  containerOffset = placement.offset;
  containerScaleFactor = placement.scale;
}

Routine RichSpineGenerator::GenerateMecanimOffScreen(Ref<SceneObject> parent) {
  // This is a plain function, not a coroutine: the player exists as soon as it is called, and only
  // the reveal is left to the returned routine.
  SpinePlayer = GenerateSpineRenderer(parent);
  if (SpinePlayer) SetContainerOffset();
  return SetUpAndShow();
}

Routine RichSpineGenerator::GenerateMecanim(Ref<SceneObject> parent) {
  SpinePlayer = GenerateSpineRenderer(parent);
  return SetUpAndShow();
}

// Every object here already has a rectangle, so a menu's figure needs no conversion.
Routine RichSpineGenerator::GenerateMecanimGraphic(Ref<SceneObject> parent) { return GenerateMecanim(parent); }

Ref<RichSpinePlayer> RichSpineGenerator::GenerateSpineRenderer(const Ref<SceneObject>& parent) const {
  const Shared<SkeletonData> data = skeletonDataAsset ? skeletonDataAsset->Data() : nullptr;
  const ui::Node renderer = rendererPrefab ? rendererPrefab->ToTemplate() : nullptr;
  // Checked before anything is instantiated, so a failed build leaves no objects under the parent.
  if (!data || !renderer) {
    Debug::LogErrorFormat("GenerateSpineRenderer Failed.\nExists:[asset={0} rendererPrefab={1}]",
                          data ? "True" : "False", renderer ? "True" : "False");
    return nullptr;
  }
  const Ref<SceneObject> container = containerPrefab ? Instantiate(containerPrefab->ToTemplate(), parent) : nullptr;
  const Ref<SceneObject> figure = Instantiate(renderer, container ? container : parent);
  // The outermost new object carries the player, whose searches then cover the container and the
  // figure alike.
  const Ref<SceneObject> root = container ? container : figure;
  // The graph has to be set before the player is initialized, because that step looks up the state
  // behaviours of the animator.
  root->GetComponentInChildren<Animator>(true)->SetGraph(CharacterGraph(*data));
  root->GetComponentInChildren<SkeletonMecanim>(true)->Initialize(data);
  const Ref<RichSpinePlayer> player = root->GetOrAddComponent<RichSpinePlayer>();
  player->Initialize();
  return player;
}

// The character stays invisible for two frames, until its animator has posed it. It may be removed meanwhile.
Routine RichSpineGenerator::SetUpAndShow() {
  if (!SpinePlayer) co_return;
  SpinePlayer->SetFadeAlpha(0);
  SpinePlayer->SetupPresetName(richSpineDataAsset ? richSpineDataAsset->PresetNames() : std::vector<std::string>());
  co_await NextFrame();
  // The player is tested again after each wait, since the character may have gone in between.
  if (SpinePlayer) SetTranslatorSetting();
  co_await NextFrame();
  if (!SpinePlayer) co_return;
  // The default alpha goes into the fade alone. With 0.5 the result is 1 * 0.5; left in the colour
  // as well, it would be 0.25. The fade is still 0 on this line, so nothing shows before the next.
  SpinePlayer->SetColor(DefaultColor.WithAlpha(1));
  SpinePlayer->SetFadeAlpha(DefaultColor.a);
}

void RichSpineGenerator::SetContainerOffset() const {
  IRichSpineTransform* placement = SpinePlayer->SpineTransform();
  if (!placement) return;
  placement->SetOffset(containerOffset);
  placement->SetScale(containerScaleFactor);
}

void RichSpineGenerator::SetTranslatorSetting() const {
  const auto skeleton = SpinePlayer->Object()->GetComponentInChildren<SkeletonMecanim>(true);
  // The list gets at least four entries: two animator layers still give 4, and six give 6.
  const int layers = std::max(minAnimatorLayerCount, skeleton->GetComponent<Animator>()->LayerCount());
  skeleton->layerMixModes.assign(layers, SkeletonMecanim::MixMode::MixNext);
}

LUMO_RECORD_TYPE(RichSpineDataAsset);

}  // namespace Lumo
