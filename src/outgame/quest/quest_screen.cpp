/*
 * Wraps the singletons for loading, sound, header and scenes into short calls for the quest
 * screens. The functions keep no state of their own; what they change lives in those managers, so
 * a busy state set by one caller is lifted by whichever calls Release. The scene functions queue a
 * change and return, while LoadQueuedImages is a routine to be awaited.
 */
#include "outgame/quest/quest_screen.h"

#include "core/constants/quest_common_const.h"
#include "core/localize/localize_manager.h"
#include "engine/routine/wait_marks.h"
#include "outgame/scenario/tessel_controller.h"
#include "resource/loader/image_loader.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/alert_message_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/base_controller.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace QuestScreen {

void SetBusy(bool isBusy) {
  SetSpinner(isBusy);
  SetFilter(isBusy);
}

// Takes no arguments, so its address can be handed over directly as a handler, as the AP item
// request does.
void Release() { SetBusy(false); }

void SetSpinner(bool isShown) { FilterManager::Instance()->SetActiveMiniLoading(isShown); }

void SetFilter(bool isOn) { FilterManager::Instance()->CanvasFilterView(isOn); }

void Toast(const std::string& message) { AlertMessageManager::Instance()->Show(message); }

void ShowRefusal(const std::string& error) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, error, Localize("エラー"));
}

// The cue comes first here so that the sheet can have a default; the sound manager takes them the
// other way round.
void PlaySe(const char* cue, const char* sheet) { MdwSoundMng::Instance()->PlaySe(sheet, cue); }

void SetHeader(const std::string& title, const std::string& explanation, const std::string& helpUrl) {
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetHeaderTextName(title);
  header->SetExplainText(explanation);
  if (!helpUrl.empty()) header->SetHelpButtonOpenUrl(helpUrl);
  header->ReloadHeaderData();
}

void Leave(BaseController& screen, const std::string& sceneName, const Shared<BaseInitialData>& data) {
  // The scene is entered from the callback of the close animation, after this function has
  // returned, hence the copies of name and data.
  screen.SceneCloseAnim(Unowned([sceneName, data] { SceneLoader::Instance()->StartAddScene(sceneName, data); }));
}

void ReturnToQuestTop(int questType) {
  SceneLoader::Instance()->StartChangeScene(SceneName::QuestTop);
  // Registers Home as the scene behind the quest top, so that Back has somewhere to lead.
  SceneLoader::Instance()->AddBackScene(SceneName::Home, SceneName::QuestTop, nullptr);
  const bool isEvent = questType == static_cast<int>(QuestCommonConst::QuestType::EVENT);
  Toast(isEvent ? QuestCommonConst::ClosedEventMessage : QuestCommonConst::ClosedBattleMessage);
}

void PlayScenario(const std::string& label, const Shared<BaseInitialData>& stageListData) {
  SceneLoader::Instance()->StartChangeScene(
      SceneName::Adv,
      MakeShared<TesselController::iParam>(label, SceneName::QuestSceneList, stageListData, nullptr, false));
}

Routine LoadQueuedImages() {
  const WaitMarks::Working working("the queued pictures");
  const Ref<ImageLoader> loader = ImageLoader::Instance();
  // The flag is shared with the callback, which may still run after this routine and its locals
  // are gone.
  const auto isLoaded = MakeShared<bool>(false);
  // The loader is freed for the next batch even when the screen has gone meanwhile.
  loader->SetLoadincFinishCallBack(loader->Guard([loader, isLoaded] {
    loader->ClearLoadingState();
    *isLoaded = true;
  }));
  // The callback is registered before loading starts, so a batch that finishes at once is noticed
  // too. When the loader returns false there is no wait.
  if (loader->LoadImgeFromList(true)) co_await Until([&] { return *isLoaded; });
}

}  // namespace QuestScreen

}  // namespace Lumo
