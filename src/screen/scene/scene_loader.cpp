#include "screen/scene/scene_loader.h"

#include <algorithm>

#include "base/seq.h"
#include "base/strings.h"
#include "core/debug.h"
#include "engine/render/camera.h"
#include "engine/routine/wait_marks.h"
#include "engine/scene/catalogue.h"
#include "engine/scene/host.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "resource/loader/asset_bundle_loader.h"
#include "resource/loader/image_loader.h"
#include "resource/loader/local_asset_bundle_loader.h"
#include "resource/loader/unit_detail_asset_bundle_loader.h"
#include "resource/resource_mng.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/background/common_background_setter.h"
#include "screen/background/featured_background_views.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/common_controller.h"

namespace Lumo {
namespace {

std::string KeyOf(const std::string& sceneName) { return sceneName.substr(sceneName.rfind('/') + 1); }

bool ContainsAny(const std::string& sceneName, std::initializer_list<const char*> parts) {
  return seq::Any(parts, [&](const char* part) { return str::Contains(sceneName, part); });
}

// The loading and movie scenes pass on to a screen whose way back stays as it was: a replayed movie returns to its
// list.
bool KeepsHistoryWithoutBackEntry(const std::string& sceneName) {
  return ContainsAny(sceneName, {"QuestResult", "Tessel", "PvpResult", "RaidResult", "WorldBossResult"}) ||
         sceneName == "Movie" || sceneName == "Loading";
}

// Results and scenarios are never returned to.
bool CanBeReturnedTo(const std::string& sceneName) {
  return !KeepsHistoryWithoutBackEntry(sceneName) && !str::Contains(sceneName, "PvpEventResult");
}

template <class T>
T Pop(std::map<std::string, std::vector<T>>& stacks, const std::string& key) {
  const auto found = stacks.find(key);
  if (found == stacks.end()) return {};
  T newest = std::move(found->second.back());
  found->second.pop_back();
  if (found->second.empty()) stacks.erase(found);
  return newest;
}

void FreeCaches() {
  ResourceMng::Instance()->ClearAll();
  ResourceUtil::InsertOrReplaceStoredResourceRecordList();
  AssetBundleLoader::Instance()->UnloadRemoveReservedBundles();
  UnitDetailAssetBundleLoader::Instance()->ClearLoadedList();
  ImageLoader::Instance()->UnloadNonSceneCachedSprite();
}

void ReleaseInput() {
  if (!FilterManager::HasInstance()) return;
  FilterManager::Instance()->CanvasFilterView(false);
  FilterManager::Instance()->SetActiveMiniLoading(false);
}

// Screens close before they ask to leave, so one that cannot be left has to open again.
void StayOnScreen() {
  ReleaseInput();
  if (const Ref<BaseController> controller = SceneLoader::FindController(Scenes::Active())) controller->SceneOpenAnim();
}

// A scene that is not there, or lacks what it needs, is not entered: the player stays where they were.
bool CanEnter(const std::string& sceneName, const SceneLoader::Data& data) {
  const Catalogue& catalogue = Catalogue::Get();
  const std::string key = KeyOf(sceneName);
  if (!catalogue.HasScene(key)) {
    SceneLoader::ShowMissing(sceneName);
    StayOnScreen();
    return false;
  }
  if (const std::optional<std::string> lacks = catalogue.Lacks(key, data.Get())) {
    EngineLog::Warning("The screen " + key + " is not entered: it needs " + *lacks);
    StayOnScreen();
    return false;
  }
  return true;
}

// Clears the loader's flag however the set-up ends.
struct HeaderSetUp {
  ~HeaderSetUp() {
    if (loader) loader->IsCommonAndHeaderFooterLoading = false;
  }
  Ref<SceneLoader> loader;
};

}  // namespace

// Marks the loader busy and blocks input for one change or back step, and undoes both when that fails on the way.
class SceneLoader::Transition {
 public:
  explicit Transition(SceneLoader& busy) : loader(&busy), startFrame(Time::FrameCount()) {
    FilterManager::Instance()->CanvasFilterView(true, -1);
    PopupManager::Instance()->SetActiveMiniLoading(true);
    if (MdwSoundMng::IsInstanced()) MdwSoundMng::Instance()->StopVoice(1);
    loader->IsLoadingScene = true;
    loader->isBetweenScreens = true;
  }

  ~Transition() {
    if (!loader) return;
    loader->IsLoadingScene = false;
    loader->isBetweenScreens = false;
    loader->async = nullptr;
    if (!handedOver) ReleaseInput();
  }

  // From here the spinner is the entered screen's to hide.
  void HandOver(BaseController& controller, const Data& data) {
    FilterManager::Instance()->OffCanvasFilterDelayEndFrame();
    // A toast spoke of the screen left behind; one shown as the change was asked for is meant for the new screen.
    if (AlertMessageManager::HasInstance()) AlertMessageManager::Instance()->RemoveShownBefore(startFrame);
    // The back key leaves through the header, which must know the screen even when it does not show.
    if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->SetController(&controller);
    loader->currentSceneParam = data;
    loader->isBetweenScreens = false;
    controller.Initialize(data);
    handedOver = true;
    if (controller.isContainHeader) HeaderFooterController::Instance()->ReloadHeaderData();
  }

 private:
  Ref<SceneLoader> loader;
  int64_t startFrame;
  bool handedOver = false;
};

void SceneLoader::OnCreate() {
  if (CheckInstance()) Scenes::Loaded().Add(Method(this, &SceneLoader::decreaseNumHopSincePerformedBack));
}

void SceneLoader::decreaseNumHopSincePerformedBack() {
  numHopSincePerformedBack = std::max(numHopSincePerformedBack - 1, 0);
}

void SceneLoader::StartChangeScene(const std::string& sceneName, Data data) {
  StartAddScene(sceneName, std::move(data), SceneLoadType::CHANGE);
}

void SceneLoader::StartChangeSceneRemovePageBackHistory(const std::string& sceneName, Data data) {
  StartAddScene(sceneName, std::move(data), SceneLoadType::CHANGE_AND_REMOVE_PAGEBACK_HISTORY);
}

void SceneLoader::StartAddScene(const std::string& sceneName, Data data, SceneLoadType loadType) {
  if (IsLoadingScene || sceneName == Scenes::ActiveName() || !CanEnter(sceneName, data)) return;
  IsFinishedBaseControllerLoad = false;
  StartRoutine(ChangeSceneCommon(sceneName, loadType, std::move(data)));
}

void SceneLoader::StartChangeSceneClearHistory(const std::string& sceneName, Data data) {
  const bool isTop = sceneName == SceneName::Top;
  if (sceneName == Scenes::ActiveName() && !isTop && sceneName != SceneName::SplashScreen) return;
  if (IsLoadingScene || !CanEnter(sceneName, data)) return;
  IsFinishedBaseControllerLoad = false;
  ClearStackScene();
  StartRoutine(ChangeSceneCommon(sceneName, isTop ? SceneLoadType::ADD_AND_OLDSCENE_DESTROY : SceneLoadType::CHANGE,
                                 std::move(data)));
}

void SceneLoader::StartReloadScene(Data data, SceneLoadType loadType) {
  if (IsLoadingScene || !CanEnter(Scenes::ActiveName(), data)) return;
  StartRoutine(ChangeSceneCommon(Scenes::ActiveName(), loadType, std::move(data)));
}

void SceneLoader::ReloadSamePage(const std::string& sceneName, const Data& data) {
  FindController(sceneName)->Initialize(data);
}

Routine SceneLoader::ChangeSceneCommon(std::string sceneName, SceneLoadType loadType, Data data) {
  Transition transition(*this);
  const std::string newKey = KeyOf(sceneName);

  co_await LoadScene(newKey, nullptr);
  // The screen left is the one shown once the new one has loaded: a scene that replaced every other meanwhile, as a
  // battle does, is left too, and not kept under the new screen.
  const Ref<Scene> oldScene = Scenes::Active();
  const std::string oldKey = KeyOf(Scenes::ActiveName());
  const Ref<Scene> scene = async->scene;
  co_await Enter(scene, oldScene, data);
  if (!scene) co_return;
  RecordHistory(oldKey, newKey, loadType);
  transition.HandOver(*FindController(scene), data);
  PushParam(newKey, data);
  if (ReCreateCommonScene) CommonController::Instance()->RestartEventSystem();
}

Routine SceneLoader::BackScene() { co_await StartRoutine(StepBack()); }

void SceneLoader::StartBackScene() { StartRoutine(StepBack()); }

Routine SceneLoader::StepBack() {
  if (IsLoadingScene) co_return;
  const Ref<Scene> oldScene = Scenes::Active();
  const SceneMemoryData entry = PopSceneAndEmptyDictonaryClear(KeyOf(oldScene->Name()));
  if (entry.SceneName.empty()) co_return StayOnScreen();
  if (!CanEnter(entry.SceneName, entry.SceneInitData)) co_return;

  Transition transition(*this);
  numHopSincePerformedBack = 2;
  if (!ContainsScene(entry.SceneName)) co_await LoadScene(entry.SceneName, nullptr);
  const Ref<Scene> scene = Scenes::Find(entry.SceneName);
  co_await Enter(scene, Scenes::Active(), entry.SceneInitData);
  if (!scene) co_return;
  transition.HandOver(*FindController(scene), entry.SceneInitData);
  PushParam(entry.SceneName, entry.SceneInitData);
}

// A scene that replaces every other meanwhile, as a battle does, takes the new one with it and stands alone: the change
// then stops where it is, and its caller hands nothing over.
Routine SceneLoader::Enter(Ref<Scene> scene, Ref<Scene> oldScene, Data data) {
  if (!scene) co_return;
  const Ref<BaseController> controller = FindController(scene);
  if (!controller) {
    const std::string name = scene->Name();
    Scenes::UnloadNow(scene);
    StayOnScreen();
    throw std::logic_error("The scene " + name + " has no screen controller");
  }
  Scenes::SetActive(scene);
  co_await CommonAndHeaderFotterLoader(controller);
  if (!scene) co_return;
  // A screen is better entered without its background than not at all.
  try {
    co_await SetupBg(controller, data);
  } catch (...) {
    EngineLog::CurrentException();
  }
  if (!scene) co_return;
  const bool isOldScreen =
      oldScene && oldScene != scene && oldScene->Name() != SceneName::Common && oldScene->Name() != kHeaderScene;
  if (isOldScreen && CommonController::HasInstance() && CommonController::Instance()->HasShownNewView()) {
    // A background just shown is first drawn, its pictures sent to the device, in a frame apart from the old screen's
    // destruction: each is among the heaviest work of a frame.
    const WaitMarks::Working drawing("the background's first drawing");
    co_await NextFrame();
    if (!scene) co_return;
  }
  const WaitMarks::Working working("the old screen's unloading");
  if (isOldScreen) co_await Scenes::Unload(oldScene);
  if (!scene) co_return;
  FreeCaches();
}

Routine SceneLoader::LoadCommonSceneIfNeeded() {
  if (ContainsScene(SceneName::Common)) co_return;
  ReCreateCommonScene = true;
  if (!commonSceneLoad || commonSceneLoad->IsDone())
    commonSceneLoad = Scenes::Load(SceneName::Common, LoadMode::Additive);
  co_await commonSceneLoad;
}

Routine SceneLoader::LoadCommonResources() { return FontBundleLoader::LoadFontBundle(); }

Routine SceneLoader::LoadScene(std::string sceneName, Callback<void(const Ref<Scene>&)> onLoadedScene) {
  const WaitMarks::Working working("the scene's load");
  co_await LoadCommonSceneIfNeeded();
  co_await LoadCommonResources();
  // The engine reads nothing ahead of a scene's activation: the whole scene is built in one step at the next frame's
  // scene operations. Holding the activation back until the load is ready would only wait a frame on nothing, so the
  // load goes on at once, and the new screen still appears in one step.
  const Shared<SceneOperation> load = async = Scenes::Load(sceneName, LoadMode::Additive);
  co_await load;
  onLoadedScene(load->scene);
}

Routine SceneLoader::CommonAndHeaderFotterLoader(Ref<BaseController> newSceneBaseController) {
  const HeaderSetUp setUp{this};
  const WaitMarks::Working working("the header");
  IsCommonAndHeaderFooterLoading = true;
  co_await LoadCommonSceneIfNeeded();
  if (!newSceneBaseController) co_return;
  const Ref<Camera> camera = CommonController::CommonCamera();
  camera->orthographic = newSceneBaseController->isOrthographicCamera;
  PopupManager::Instance()->SetCamera(camera);
  FilterManager::Instance()->GetComponent<Canvas>()->camera = camera;

  const bool showsHeader = newSceneBaseController->isContainHeader;
  if (showsHeader && !ContainsScene(kHeaderScene)) {
    // The screen and the loader both run this set-up, and must not load two headers.
    if (!headerSceneLoad || headerSceneLoad->IsDone()) headerSceneLoad = Scenes::Load(kHeaderScene, LoadMode::Additive);
    co_await headerSceneLoad;
  }
  if (ContainsScene(kHeaderScene)) HeaderFooterController::Instance()->HeaderHooterActive(showsHeader);
}

Routine SceneLoader::SetupBg(Ref<BaseController> controller, Data initData) {
  const Ref<CommonController> common = CommonController::Instance();
  const WaitMarks::Working working("the background");
  if (!controller->bgSetter)
    co_return co_await common->SetupBg(controller->GetBgLoadType(), controller->GetBgLoadSetting(),
                                       controller->GetBgPrefabs());
  controller->bgSetter->Initialize(initData);
  const CommonBackgroundSetterBase::BaseSetting setting = controller->bgSetter->CurrentSetting;
  CommonController::ViewDatas viewDatas;
  if (setting.sceneCode != SceneCode::None)
    viewDatas.push_back(MakeShared<ShowCharaViewData>(setting.sceneCode, setting.isManuallyShowCharacter));
  co_await common->SetupBg(setting.bgLoadType, setting.bgLoadSetting, setting.bgViewPrefabs, viewDatas);
}

void SceneLoader::RecordHistory(const std::string& oldKey, const std::string& newKey, SceneLoadType loadType) {
  if (loadType == SceneLoadType::CHANGE_AND_REMOVE_PAGEBACK_HISTORY) {
    PopSceneAndEmptyDictonaryClear(oldKey);
    PopParamAndEmptyDictonaryClear(oldKey);
  } else if (loadType == SceneLoadType::ADD_AND_OLDSCENE_DESTROY && CanBeReturnedTo(oldKey)) {
    AddBackScene(oldKey, newKey, nullptr);
  }
}

void SceneLoader::AddBackScene(const std::string& oldSceneName, const std::string& nextSceneName, Data nextSceneParam) {
  const std::string oldKey = KeyOf(oldSceneName);
  BackSceneDic[KeyOf(nextSceneName)].push_back({oldKey, PopParamAndEmptyDictonaryClear(oldKey)});
  PushParam(KeyOf(nextSceneName), nextSceneParam);
}

void SceneLoader::PushParam(const std::string& key, const Data& data) {
  if (data) BackParamDic[key].push_back(data);
}

SceneLoader::SceneMemoryData SceneLoader::PopSceneAndEmptyDictonaryClear(const std::string& dicKey) {
  return Pop(BackSceneDic, KeyOf(dicKey));
}

std::string SceneLoader::BackTargetOf(const std::string& sceneName) const {
  const auto found = BackSceneDic.find(KeyOf(sceneName));
  return found == BackSceneDic.end() ? std::string() : found->second.back().SceneName;
}

SceneLoader::Data SceneLoader::PopParamAndEmptyDictonaryClear(const std::string& dicKey) {
  return Pop(BackParamDic, KeyOf(dicKey));
}

bool SceneLoader::IsBackButtonAvailable() {
  const std::string name = KeyOf(Scenes::ActiveName());
  if (BackSceneDic.contains(name)) return true;
  // A screen being left, such as one whose back step has taken its entry, has not lost its way back: the history is
  // the change's to record.
  if (!KeepsHistoryWithoutBackEntry(name) && !isBetweenScreens) ClearStackScene();
  if (str::Contains(name, SceneName::InformationTop)) {
    BackSceneDic.try_emplace(SceneName::InformationTop, std::vector<SceneMemoryData>{{SceneName::Home, nullptr}});
    return true;
  }
  return TutorialManager::isTutorial() &&
         ContainsAny(name, {"QuestSelect", "QuestChapterList", "QuestSceneList", "QuestFriend"});
}

// The scene that a change has loaded and not yet made active stays: the change is about to enter it.
void SceneLoader::ClearStackScene() {
  const Ref<Scene> entering = async ? async->scene : nullptr;
  for (const auto& [name, entries] : std::exchange(BackSceneDic, {})) {
    const Ref<Scene> scene = Scenes::Find(name);
    if (scene && scene != Scenes::Active() && scene != entering) Scenes::UnloadNow(scene);
  }
  BackParamDic.clear();
}

void SceneLoader::DictonaryDebugLog() const {
  for (const auto& [name, params] : BackParamDic)
    Debug::LogFormat("#####Param持っているScene:{0} 持っているパラメータの数:{1}", name, params.size());
  for (const auto& [name, entries] : BackSceneDic) {
    Debug::LogFormat("#####StackScene:{0} ParamNum:{1}", name, entries.size());
    for (const SceneMemoryData& entry : entries)
      Debug::LogFormat("BackScene {0}, InitData: {1}", entry.SceneName, entry.SceneInitData != nullptr);
  }
}

SceneLoader::SceneLoadStatus SceneLoader::IsSceneLoadEnd() const {
  if (!async) return SceneLoadStatus::NOT_LOADING;
  return async->progress >= 0.9f ? SceneLoadStatus::FINISH_LOAD : SceneLoadStatus::LOADING;
}

void SceneLoader::ShowMissing(const std::string& sceneName) {
  EngineLog::Error("There is no screen named " + sceneName);
  AlertMessageManager::Instance()->ShowInDevelopment();
}

Ref<BaseController> SceneLoader::FindController(const std::string& sceneName) {
  return FindController(Scenes::Find(KeyOf(sceneName)));
}

Ref<BaseController> SceneLoader::FindController(const Ref<Scene>& scene) {
  if (!scene) return nullptr;
  for (const Ref<SceneObject>& root : scene->Roots()) {
    if (Ref<BaseController> controller = root->GetComponent<BaseController>()) return controller;
  }
  return nullptr;
}

}  // namespace Lumo
