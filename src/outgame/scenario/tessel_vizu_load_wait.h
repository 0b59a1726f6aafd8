// What comes before the first label: the question about a large download, and the wait while the book, the queued
// labels' files and whatever the caller has asked for are fetched.
#pragma once

#include "kits/scenario/scenario_engine.h"

namespace Lumo {

class AdvCacheDialog;
class LoadingView;
class PopupMiniLoading;
class TesselVizuMainGame;

class TesselVizuLoadWait : public Component {
 public:
  enum class State { Start, Downloding, DownlodFinished };
  enum class Type { Default, Boot, ChapterDownload };

  Ref<TesselVizuMainGame> mainGame;
  State CurrentState = State::Start;
  Type DownloadType = Type::Default;
  // Without a network, go on with the book on the device without asking.
  bool isAutoCacheFileLoad = false;
  // What a fresh download starts again from; empty for the application's first scene.
  std::string bootSceneName;

  ui::Node Layout();
  void OpenOnBoot();
  // The loading screen with its bar at 0, shown behind the download question so that it does not stand on black,
  // as the question of the loading scene does.
  void ShowLoadingCover();
  // The chapter is a label whose files are to be loaded.
  void LoadCapter(const std::string& capterURL);
  void ChangeState(State state);
  void OnTapSkip();
  void OnTapReDownload();
  float DownLoadPercentage() const;

 private:
  void OnFrame() override;
  void MakeLoadingBar();
  void Open(Type type);
  void Close();
  void StartLoadEngine();
  Routine LoadEngineFromServer();
  void OpenCacheDialog(Callback<> useCache, Callback<> retry);
  Routine CoUpdateLoading();
  Routine InstallSound(std::string kind, std::string sheet);
  void OnFished();

  Ref<ScenarioEngine> engine;
  Ref<PopupMiniLoading> miniLoading;
  Ref<LoadingView> loadingView;
  Ref<SceneObject> transLoadingCover, LoadingTipsGo, objDownloadButtons;
  Ref<AdvCacheDialog> cacheDialog;
  std::string downLoadFilePathForProgress;
  int AllContentsCount = 0;
  int AlreadyDownLoadCount = 0;
};

class TesselVizuBoot : public Component {
 public:
  Ref<TesselVizuMainGame> mainGame;
  Ref<TesselVizuLoadWait> loadWait;
  bool isWaitBoot = false;
  bool isWaitDownLoad = true;

 private:
  void OnFirstFrame() override { StartRoutine(Boot()); }
  Routine Boot();
};

class AdvLoadingTipsPrefab : public Component {
 public:
  ui::Node Layout();
  void SetAtRandom();
  void SetUI(const std::string& strTitle, const std::string& strComment);
  void DestroyTips();

 private:
  void OnCreate() override { SetAtRandom(); }

  Ref<UiText> textTitle, textComment;
  Ref<PopupMiniLoading> loading;
};

}  // namespace Lumo
