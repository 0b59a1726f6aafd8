/*
 * Prepares a run of the game: sets the frame rate, creates two objects that outlive scene changes,
 * loads the shared scene and the fonts, and starts the active scene's controller. These steps form
 * one chain of routines, whose end sets IsEndCommonSceneInitialize. Beside it, OnFrame polls
 * networkErrorFlg, shows one retry dialog at a time and reports the answer through
 * waitRetryConfirm.
 */
#include "core/common_system_init.h"

#include "api/retry_manager.h"
#include "base/seq.h"
#include "core/localize/localize_manager.h"
#include "core/util/go_util.h"
#include "engine/scene/host.h"
#include "resource/loader/local_asset_bundle_loader.h"
#include "resource/resource_util.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// Started directly, for work on battles and their effects, these run without the shared scene.
bool IsStandAlone(const std::string& sceneName) {
  constexpr std::array names = {"ArenaBattle",       "QuestBattle",     "RaidBattle",
                                "AdventBattle",      "HexaQuestBattle", "ConditionalQuestBattle",
                                "Creative_SkillWork"};
  // A part of the name is enough: "QuestBattleTutorial" matches through "QuestBattle".
  return seq::Any(names, [&](const char* name) { return str::Contains(sceneName, name); });
}

bool IsCommonSceneLoaded() { return Scenes::IsLoaded(SceneName::Common); }

// An answer that is also given when its dialog is dropped unanswered, or every later download would wait for it.
class CertainAnswer {
 public:
  explicit CertainAnswer(Callback<> action) : action(std::move(action)) {}
  CertainAnswer(const CertainAnswer&) = delete;
  ~CertainAnswer() { Give(); }
  // The action is taken out before it runs, so the destructor, after an answer, meets an empty
  // callback and not the action again.
  void Give() { std::exchange(action, nullptr)(); }

 private:
  Callback<> action;
};

}  // namespace

void GameSystemInitSystem::BeforeSceneLoadRuntimeMethod() {
  constexpr int _targetFps = 30;
  trueWidth = static_cast<float>(Screen::Width());
  trueHeight = static_cast<float>(Screen::Height());
  // A 60 Hz display gives 30, a 24 Hz one gives 24.
  Host::SetTargetFrameRate(std::min(_targetFps, Screen::RefreshRate()));
  GoUtil::CreatePrefab("Prefabs/CommonSystemInit")->KeepAcrossScenes();
  GoUtil::CreatePrefab("Prefabs/ResourceLoaders")->KeepAcrossScenes();
}

void CommonSystemInit::OnFirstFrame() {
  if (!IsStandAlone(Scenes::ActiveName())) StartRoutine(LoadCommonScene());
}

Routine CommonSystemInit::LoadCommonScene() {
  co_await NextFrame();
  if (!IsCommonSceneLoaded()) Scenes::Load(SceneName::Common, LoadMode::Additive);
  // The load is not taken as finished when the call returns; fonts and controller have to come
  // after it.
  co_await Until(IsCommonSceneLoaded);
  co_await LoadCommonResources();
  StartRoutine(BaseControllerInit(Scenes::ActiveName()));
}

Routine CommonSystemInit::LoadCommonResources() { co_await FontBundleLoader::LoadFontBundle(); }

// The name is taken by value, since the routine may outlive the caller's temporary.
Routine CommonSystemInit::BaseControllerInit(std::string sceneName) {
  for (const Ref<Scene>& scene : Scenes::All()) {
    if (!scene || scene->Name() != sceneName) continue;
    for (const Ref<SceneObject>& root : scene->Roots()) {
      const Ref<BaseController> controller = root ? root->GetComponent<BaseController>() : nullptr;
      if (!controller) continue;
      const Ref<SceneLoader> loader = SceneLoader::Instance();
      if (!loader->IsCommonAndHeaderFooterLoading) co_await loader->CommonAndHeaderFotterLoader(controller);
      // After an exception here the error dialog restarts the game, and later screens rely on the flag below.
      RunLogged([&] {
        controller->ViewInit();
        controller->Initialize(nullptr);
      });
    }
  }
  // Set even if no root object carried a controller.
  IsEndCommonSceneInitialize = true;
}

int64_t CommonSystemInit::GetPreDownLoadFileSize() const {
  return seq::Sum(tesselPreDownLoadFileQueue, [](const std::string& path) -> int64_t {
    // With sizes of 10 and 5, and the 10 already downloaded, the sum is 5; the queue itself stays
    // as it is.
    return ResourceUtil::IsFileDownloaded(path) ? 0 : ResourceUtil::GetFileSize(path);
  });
}

void CommonSystemInit::OnFrame() {
  if (!networkErrorFlg || retryDialogLock) return;
  networkErrorFlg = false;
  retryDialogLock = true;
  if (!IsCommonSceneLoaded()) Time::SetScale(0);
  // Shared by all copies of the dialog's callback: when the last copy goes, the destructor gives
  // the answer.
  const auto answer = std::make_shared<CertainAnswer>(Method(this, &CommonSystemInit::OnRetryAccepted));
  RetryManager::Instance()->ShowCustomNetworkErrorDialog(Localize("通信エラー"),
                                                         Localize("電波の良いところで\n再度お試しください。"),
                                                         Localize("リトライ"), Unowned([answer] { answer->Give(); }));
}

void CommonSystemInit::OnRetryAccepted() {
  if (!IsCommonSceneLoaded()) Time::SetScale(1);
  waitRetryConfirm = true;
  retryDialogLock = false;
}

}  // namespace Lumo
