/*
 * Carries one scenario scene from its start record to the change to the next scene. Initialize
 * stores the record and raises isInitialize, which WaitInit waits for before it touches Param.
 * ToNextScene later fills in from that record whatever its caller leaves out, after ExitBgm has
 * settled the music. The screen wake lock and the ambient light are changed on entry and put back
 * in OnDestroy.
 */
#include "outgame/scenario/tessel_controller.h"

#include "core/app.h"
#include "core/common_system_init.h"
#include "core/debug.h"
#include "core/lumo_shell.h"
#include "kits/device/device.h"
#include "kits/scenario/scenario_engine.h"
#include "outgame/scenario/scenario_views.h"
#include "outgame/scenario/tessel_vizu_main_game.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {
namespace {

constexpr float kMusicFadeSeconds = 1;

}  // namespace

void TesselController::iParam::SetParam(const Labels& queue, std::string nextScene, Shared<BaseInitialData> bid,
                                        SceneAction nsa, bool eeb, bool stopMusicEndAdvPart, bool UseQueueHeadData) {
  // With the queue {a, b} and UseQueueHeadData set, ScenarioQueue becomes {a}, while the shared
  // queue below still gets {a, b}.
  ScenarioQueue = UseQueueHeadData && !queue.empty() ? Labels{queue.front()} : queue;
  NextScene = std::move(nextScene);
  NextSceneParam = std::move(bid);
  NextSceneAction = std::move(nsa);
  EnableExitButton = eeb;
  IsStopMusicEndAdvPart = stopMusicEndAdvPart;
  // The constructors call SetParam too, so merely building an iParam replaces this shared queue,
  // and the last one built decides what the loading step reads.
  CommonSystemInit::Instance()->tesselOpenSceneNameQueue = queue;
}

void TesselController::Initialize(const Shared<BaseInitialData>& data) {
  device::KeepAwake(true);
  MdwSoundMng::Instance()->IsVoiceAnalyze = true;
  ImageLoader::Instance()->ClearAllImage();
  const Shared<iParam> param = data.As<iParam>();
  // Without an iParam, isInitialize stays false, so WaitInit goes on waiting.
  if (!param) return;
  if (param->NextSceneParam) {
    MdwSoundMng::Instance()->StopBgm(kMusicFadeSeconds);
    MdwSoundMng::Instance()->RemoveQueSheet(false);
  }
  if (param->ScenarioQueue.empty()) Debug::LogError("AdvParamが無効です");
  Param = param;
  // The previous light is kept because OnDestroy has to put it back for whatever comes after this
  // scene.
  lastAmbient = std::exchange(ScenarioStage::ambientLight, Color::White());
  // Raised only after Param is set, since those who wait for it read Param straight away.
  isInitialize = true;
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

Routine TesselController::WaitInit() {
  co_await Until([this] { return isInitialize && App::IsInstanced() && App::Instance()->IsInit; });
  co_await SceneLoader::Instance()->LoadCommonSceneIfNeeded();
  if (Param->EnableExitButton) Object()->Find("Canvas-AdvUI/MainGame/Buttons/Exit")->SetActive(true);
}

void TesselController::ToNextScene(const std::optional<std::string>& scene, const Shared<BaseInitialData>& bid) {
  ExitBgm();
  // A given scene name wins even if it is an empty string; only nullopt falls back to the record.
  const std::string name = scene.value_or(Param->NextScene);
  const Shared<BaseInitialData> record = bid ? bid : Param->NextSceneParam;
  // The action replaces the scene change entirely and gets the same resolved name and record.
  if (Param->NextSceneAction) return Param->NextSceneAction(name, record);
  SceneLoader::Instance()->StartChangeScene(name, record);
}

void TesselController::ExitBgm() {
  // The music plays on only if the record does not ask for a stop, or if the engine keeps it and
  // there is no exit button. A replay with keepsMusicOnEnd set therefore still fades out.
  if (Param->IsStopMusicEndAdvPart && (!engine->keepsMusicOnEnd || Param->EnableExitButton))
    MdwSoundMng::Instance()->StopBgm(kMusicFadeSeconds);
  MdwSoundMng::Instance()->RemoveQueSheet(true);
}

// The back key closes the log first, as it closes a popup before it leaves a screen.
// With the exit button shown, the back key asks to end the scene even over an open log; without it, the log takes
// the key (and closes if it is open).
bool TesselController::ExecBeforeChangeView() {
  const auto mainGame = Object()->GetComponentInChildren<TesselVizuMainGame>();
  if (Param && Param->EnableExitButton && mainGame) {
    mainGame->OnTapExit();
    return true;
  }
  const auto backlog = Object()->GetComponentInChildren<AdvBacklogView>();
  if (!backlog) return false;
  backlog->Back();
  return true;
}

void TesselController::OnDestroy() {
  if (PopupManager::HasInstance()) PopupManager::Instance()->CloseAllPopupViews();
  device::KeepAwake(false);
  ScenarioStage::ambientLight = lastAmbient;
}

}  // namespace Lumo
