// Changes screens and keeps the way back. A request during another change, or for the active scene, is dropped.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/scene/scenes.h"
#include "screen/scene/base_initial_data.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

class BaseController;

enum class SceneLoadType {
  CHANGE,                              // No back entry.
  ADD_AND_OLDSCENE_DESTROY,            // Back returns to the old scene, unless that is a result or a scenario.
  CHANGE_AND_REMOVE_PAGEBACK_HISTORY,  // The old scene's own newest back entry is dropped.
};

class SceneLoader : public SingletonSceneAgent<SceneLoader> {
 public:
  using SceneLoadType = Lumo::SceneLoadType;
  using Data = Shared<BaseInitialData>;
  enum class SceneLoadStatus { NOT_LOADING, LOADING, FINISH_LOAD };
  struct SceneMemoryData {
    std::string SceneName;
    Data SceneInitData;
  };
  static constexpr char kHeaderScene[] = "HeaderFooter";

  bool IsFinishedBaseControllerLoad = false;
  bool IsStartDataDownloadFinished = false;
  bool IsCommonAndHeaderFooterLoading = false;
  bool ReCreateCommonScene = false;
  bool IsLoadingScene = false;

  void StartChangeScene(const std::string& sceneName, Data data = nullptr);
  void StartChangeSceneRemovePageBackHistory(const std::string& sceneName, Data data = nullptr);
  void StartAddScene(const std::string& sceneName, Data data = nullptr,
                     SceneLoadType loadType = SceneLoadType::ADD_AND_OLDSCENE_DESTROY);
  // "Top" and "SplashScreen" are loaded anew even while they are active.
  void StartChangeSceneClearHistory(const std::string& sceneName, Data data = nullptr);
  void StartReloadScene(Data data, SceneLoadType loadType);
  void ReloadSamePage(const std::string& sceneName, const Data& data);
  // The step itself runs on the loader, so it ends even when the caller's scene is the one that goes.
  Routine BackScene();
  void StartBackScene();

  // Asking may change the history: a screen with no way back forgets all of it.
  bool IsBackButtonAvailable();
  void AddBackScene(const std::string& oldSceneName, const std::string& nextSceneName, Data nextSceneParam);
  void ClearStackScene();
  SceneMemoryData PopSceneAndEmptyDictonaryClear(const std::string& dicKey);
  // Where back from the scene leads now, or "" when it has no back entry.
  std::string BackTargetOf(const std::string& sceneName) const;
  Data PopParamAndEmptyDictonaryClear(const std::string& dicKey);
  bool HasCameBackAgain() const { return numHopSincePerformedBack > 0; }
  void DictonaryDebugLog() const;

  std::string GetCurrentSceneName() const { return Scenes::ActiveName(); }
  std::string GetCurrentScenePath() const { return Scenes::ActiveName(); }
  bool GetIsLoadingScene() const { return IsLoadingScene; }
  // The record that the current screen was handed as it was entered, or null.
  Data GetCurrentSceneParam() const { return currentSceneParam; }
  void SetIsLoadingScene() { IsLoadingScene = false; }
  SceneLoadStatus IsSceneLoadEnd() const;
  // What every way to a screen that the catalogue lacks answers, a tap or a link: the toast 開発中です for the player,
  // and an error, since a way that leads nowhere is a fault of the game, which fails the test that meets it.
  static void ShowMissing(const std::string& sceneName);
  static Ref<BaseController> FindController(const std::string& sceneName);
  static Ref<BaseController> FindController(const Ref<Scene>& scene);
  static bool ContainsScene(const std::string& sceneName) { return Scenes::IsLoaded(sceneName); }

  Routine CommonAndHeaderFotterLoader(Ref<BaseController> newSceneBaseController);
  Routine LoadCommonSceneIfNeeded();
  Routine LoadCommonResources();
  Routine LoadScene(std::string sceneName, Callback<void(const Ref<Scene>&)> onLoadedScene);
  Routine SetupBg(Ref<BaseController> controller, Data initData);

 protected:
  void OnCreate() override;

 private:
  class Transition;

  Routine ChangeSceneCommon(std::string sceneName, SceneLoadType loadType, Data data);
  Routine StepBack();
  Routine Enter(Ref<Scene> scene, Ref<Scene> oldScene, Data data);
  void RecordHistory(const std::string& oldKey, const std::string& newKey, SceneLoadType loadType);
  void PushParam(const std::string& key, const Data& data);
  void decreaseNumHopSincePerformedBack();

  Shared<SceneOperation> async;
  Shared<SceneOperation> commonSceneLoad;
  Shared<SceneOperation> headerSceneLoad;
  // By scene, newest last: the records it was entered with, and the places to go back to from it.
  std::map<std::string, std::vector<Data>> BackParamDic;
  std::map<std::string, std::vector<SceneMemoryData>> BackSceneDic;
  int numHopSincePerformedBack = 0;
  Data currentSceneParam;
  // From the start of a change or back step until the new screen is handed its record.
  bool isBetweenScreens = false;
};

}  // namespace Lumo
