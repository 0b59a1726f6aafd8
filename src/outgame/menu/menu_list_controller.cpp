/*
 * Opens the menu hub and leads out of it. Initialize starts the music, fills the header with the
 * texts set in Layout and runs Open as a routine, since the character takes time to set up; scene
 * buttons then go through Leave.
 */
#include "outgame/menu/menu_list_controller.h"

#include "core/constants/common_const.h"
#include "data/entity/show_chara_data_entity.h"
#include "outgame/scenario/tessel_controller.h"
#include "resource/sound/sound_call_logic.h"
#include "screen/background/show_character_view.h"
#include "screen/header/header_footer_controller.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

void MenuListController::Initialize(const Shared<BaseInitialData>&) {
  BgmCallLogic::PlayBgmHome();
  const Ref<HeaderFooterController> header = HeaderFooterController::Instance();
  header->SetHeaderTextName(headeName);
  header->SetExplainText(explainText);
  StartRoutine(Open());
}

Routine MenuListController::Open() {
  // The opening animation waits for the character, so the scene does not appear without it.
  co_await characterView->SetupView(ShowCharaDataEntity::CreateEntity(SceneCode::Menu), {});
  SceneOpenAnim();
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

void MenuListController::Leave(const std::string& scene, const Shared<BaseInitialData>& data) {
  // The closure copies scene and data, because it runs when the closing animation is over and the
  // caller's arguments may be gone.
  SceneCloseAnim(Unowned([scene, data] { SceneLoader::Instance()->StartAddScene(scene, data); }));
}

void MenuListController::OnClickHelpScene() {
  PopupManager::Instance()->OpenWebViewPopup(CommonConst::WebViewUrls::Help());
}

void MenuListController::OnClickDebug_Adv() {
  SceneLoader::Instance()->StartChangeSceneClearHistory(
      SceneName::Adv, MakeShared<TesselController::iParam>("m0100010101", SceneName::Home, nullptr, nullptr, false));
}

void MenuListController::PlayConformSE() { SeCallLogic::PlaySeCommonConfirm(); }

}  // namespace Lumo
