// The legs of the opening tutorial. Each records the next step and runs it without waiting for the answer.
#include "core/common_system_init.h"
#include "core/debug.h"
#include "outgame/gacha/gacha_transition_data.h"
#include "outgame/home/home_data.h"
#include "outgame/scenario/tessel_controller.h"
#include "outgame/tutorial/tutorial_down_list_add.h"
#include "outgame/tutorial/tutorial_manager.h"
#include "platform/native/adjust_tracking_logic.h"
#include "resource/download/loading_contents_queue.h"
#include "screen/loading/loading_controller.h"
#include "screen/scene/scene_loader.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

void TutorialManager::JumpTutorialStep(int step) {
  switch (step) {
    case TutorialStep::Start_Adv01:
      return PlayFirstScenario();
    case TutorialStep::Start_Battle:
      Scenes::Load(TutorialBattleSceneName);
      return;
    case TutorialStep::Start_Adv02:
    case TutorialStep::Start_Adv03:
      return PlayLaterScenarios();
    case TutorialStep::Start_AssetDL:
      return PlayDownloading(TutorialStep::Start_Gacha);
    case TutorialStep::Start_Gacha:
      return OpenGacha();
    case TutorialStep::Start_Home:
      AdjustTrackingLogic::SendOnFirstHome();
      return SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Home, HomeData::FromTitle(0));
    default:
      Debug::LogErrorFormat("範囲外の TutorialStep={0} が呼ばれました. Step={1} で開始します", step,
                            TutorialStep::Start_Adv01);
      return PlayFirstScenario();
  }
}

// The leg starts before the answer, so it must already see its own step: a record that fails and is retried would
// come too late, and the leg would play as if the tutorial were elsewhere. The next login reads the server's step.
void TutorialManager::RecordAndJump(int step) {
  RecordStep(step);
  CacheStep(std::to_string(step));
  JumpTutorialStep(step);
}

void TutorialManager::PlayFirstScenario() {
  const Ref<LoadingContentsQueue> queue = LoadingContentsQueue::Instance();
  queue->ClearLoadingContents();
  for (const std::string& path : TutorialDownListAdd::GetBeforeBattleDownloadPaths())
    CommonSystemInit::Instance()->tesselPreDownLoadFileQueue.push_back(path);
  queue->LoadincFinishCallBack = [] {
    AdjustTrackingLogic::SendOnFirstADVEnd();
    RecordAndJump(TutorialStep::Start_Battle);
  };
  // Only the first plays, but the files of all three are fetched now.
  const std::deque<std::string> labels = {TutorialScenarioName01, TutorialScenarioName02, TutorialScenarioName03};
  SceneLoader::Instance()->StartChangeScene(
      SceneName::Adv, MakeShared<TesselController::iParam>(labels, "DummyLoading", MakeShared<LoadingSceneInitData>(),
                                                           &NextSceneActionAndLoading, false, true, true));
}

void TutorialManager::NextSceneActionAndLoading(const std::string& nextScene, const Shared<BaseInitialData>& record) {
  LoadingContentsQueue::Instance()->StartLoadContents();
  SceneLoader::Instance()->StartChangeScene(nextScene, record);
}

void TutorialManager::PlayLaterScenarios() {
  const std::deque<std::string> labels = {TutorialScenarioName02, TutorialScenarioName03};
  const auto download = [] {
    AdjustTrackingLogic::SendOnSecondADVEnd();
    RecordAndJump(TutorialStep::Start_AssetDL);
  };
  SceneLoader::Instance()->StartChangeSceneClearHistory(
      SceneName::Adv, MakeShared<TesselController::iParam>(labels, "", nullptr, download, false, true, false));
}

void TutorialManager::PlayDownloading(int nextStep) {
  const Ref<LoadingContentsQueue> queue = LoadingContentsQueue::Instance();
  queue->ClearLoadingContents();
  queue->PushNewContents(TutorialDownListAdd::GetBeforeGachaDownloadPaths());
  queue->LoadincFinishCallBack = Unowned([nextStep] { RecordAndJump(nextStep); });
  const auto data = MakeShared<LoadingSceneInitData>();
  data->isFullDownLoadPopup = data->isShowDownloadSizeConfirmPopup = true;
  // A resumed tutorial may come straight from the title's own download, and a change to the active scene is dropped.
  if (Scenes::ActiveName() == SceneName::Loading)
    return SceneLoader::Instance()->StartReloadScene(data, SceneLoadType::CHANGE);
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Loading, data);
}

void TutorialManager::OpenGacha() {
  const auto data = MakeShared<GachaTransitionData>();
  data->GachaType = TutorialGachaType;
  SceneLoader::Instance()->AddBackScene(SceneName::Home, SceneName::GachaTop, nullptr);
  SceneLoader::Instance()->StartChangeScene(SceneName::GachaTop, data);
}

}  // namespace Lumo
