#include <filesystem>

#include "api/answer.h"
#include "api/endpoints/misc_api.h"
#include "api/server_time_utility.h"
#include "core/debug.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/storage/folders.h"
#include "engine/ui/controls.h"
#include "kits/device/device.h"
#include "outgame/sns/screen_shot_controller.h"
#include "outgame/sns/sns_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

namespace {

const DateTime snsStartTime(2019, 7, 7, 1, 30, 0);
const DateTime endStartTime(2030, 12, 31, 23, 59, 59);

}  // namespace

bool SnsController::isSns() {
  const DateTime now = ServerTimeUtility::Now();
  return snsStartTime <= now && now < endStartTime;
}

void SnsController::OnCreate() {
  buttonSns = Object();
  if (!isSns()) return buttonSns->SetActive(false);
  const Ref<UiButton> button = buttonSns->GetComponentInChildren<UiButton>(true);
  button->onClick.Clear();
  button->onClick.Add(Method(this, &SnsController::onClickSnsButton));
}

void SnsController::onClickSnsButton() {
  SeCallLogic::PlaySeCommonConfirm();
  StartRoutine(Share(this));
}

// The server counts the share as it is asked, before anything is shared. A refusal shares nothing.
Routine SnsController::Share(Ref<SnsController>) {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const auto answer = co_await Answer(SnsApi::MissionCountUp, kErrorsHere);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  if (!answer) co_await StopRoutine();
  share(answer->tweetWords.empty() ? std::string() : answer->tweetWords.front());
}

void SnsController::share(const std::string& tweetWords) { device::Share(tweetWords, "", ""); }

}  // namespace Lumo

namespace Lumo::Menu::Sns {

void ScreenShotController::OnClickShare() { StartRoutine(Capture()); }

void ScreenShotController::PlayConfirmSE() { SeCallLogic::PlaySeCommonConfirm(); }

void ScreenShotController::cleanView(bool active) {
  // The overlay is looked up while it shows, and kept, so that it can be shown again.
  if (active) {
    touchEffect = Scenes::FindObject("TouchEffect");
    if (touchEffect) touchEffect->SetActive(false);
  } else if (touchEffect) {
    touchEffect->SetActive(true);
  }
}

// The frame is drawn without the touch effect, which comes back even when the file cannot be written.
Routine ScreenShotController::Capture() {
  const std::filesystem::path folder = Folders::Cache() / "share";
  const std::string path = (folder / getFileName()).string();
  cleanView(true);
  co_await EndOfFrame();
  bool isWritten = false;
  try {
    std::filesystem::create_directories(folder);
    Renderer::Capture().SavePng(path, false);
    isWritten = true;
  } catch (const std::exception& error) {
    Debug::LogError(std::string("スクリーンショットを保存できません: ") + error.what());
  }
  co_await EndOfFrame();
  cleanView(false);
  if (isWritten) device::Share("", "", path);
}

}  // namespace Lumo::Menu::Sns
