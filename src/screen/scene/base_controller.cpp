/*
 * Runs a screen from creation to close. StartScreen waits for the shared scene, moves the canvases
 * to the shared camera, hands over the popup holder and registers with the header. Opening plays
 * the in-animation and may reload master data; closing plays the out-animation and then runs the
 * caller's action. Errors are shown through the shared popup manager.
 */
#include "screen/scene/base_controller.h"

#include "api/retry_manager.h"
#include "core/common_system_init.h"
#include "core/localize/localize_manager.h"
#include "data/storage/master_data_manager.h"
#include "engine/render/camera.h"
#include "outgame/tutorial/tutorial_view_manager.h"
#include "resource/sound/mdw_sound_mng.h"
#include "screen/background/common_background_setter.h"
#include "screen/header/header_footer_controller.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/patient_wait.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/common_controller.h"
#include "screen/scene/scene_change_animation_view.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

Ref<BaseController> BaseController::Instance() {
  // The found controller is kept, and a new search is made only when the reference tests empty.
  static Ref<BaseController> instance;
  if (!instance) instance = Scenes::FindComponent<BaseController>();
  return instance;
}

void BaseController::OnCreate() {
  BeforeInit();
  StartRoutine(StartScreen());
}

void BaseController::BeforeInit() {
  // For the first scene, the start-up does this once the shared scene is there.
  if (CommonSystemInit::HasInstance() && CommonSystemInit::Instance()->IsEndCommonSceneInitialize) ViewInit();
}

void BaseController::ViewInit() {
  if (sceneChangeAnim) sceneChangeAnim->InitAnim();
}

void BaseController::AfterInit() { PopupManager::Instance()->SetObjInner(objPopupInner); }

Routine BaseController::StartScreen() {
  co_await Until([] { return Scenes::IsLoaded(SceneName::Common); });
  AdoptCommonCamera();
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  loader->IsFinishedBaseControllerLoad = true;
  co_await Until([] { return MdwSoundMng::IsInstanced(); });
  AfterInit();
  // A load already marked as under way is not started again; the wait for the header below covers
  // that case.
  if (!loader->IsCommonAndHeaderFooterLoading) co_await loader->CommonAndHeaderFotterLoader(this);
  if (!isContainHeader) co_return;
  co_await Until([] { return HeaderFooterController::HasInstance(); });
  HeaderFooterController::Instance()->baseController = this;
}

void BaseController::AdoptCommonCamera() {
  if (!MainCanvas) MainCanvas = GetComponent<Canvas>();
  // Leaves the canvases alone when there is no main camera, when the screen has no camera of its
  // own to dispose of, or when that camera is itself the main one.
  if (!Camera::Main() || !DisposeCamera || DisposeCamera == Camera::Main()) return;
  MainCanvas->camera = CommonController::CommonCamera();
  for (const Ref<Canvas>& canvas : subCanvases) {
    if (canvas) canvas->camera = CommonController::CommonCamera();
  }
  // Comes last, when the canvases above have moved to the common camera, so that none of them
  // refers to a destroyed one.
  DisposeCamera->Object()->DestroyNow();
}

void BaseController::UseBackground(const std::string& picture) { UseBackground(picture, SceneCode::None); }

void BaseController::UseBackground(const std::string& picture, SceneCode featured, BackgroundTemplate view) {
  bgSetter = Object()->GetOrAddComponent<CommonBackgroundSetter>();
  bgSetter->CurrentSetting = CommonBackgroundSetterBase::BaseSetting::Of(picture, featured, std::move(view));
}

void BaseController::SceneOpenAnim() {
  if (sceneChangeAnim) sceneChangeAnim->PlayInAnim();
  if (HeaderFooterController::HasInstance()) {
    HeaderFooterController::Instance()->TopLevelHaderActive(!SceneLoader::Instance()->IsBackButtonAvailable());
    HeaderFooterController::Instance()->UpdateHelpButton();
  }
  StartRoutine(CheckResourceVersion());
}

Routine BaseController::CheckResourceVersion() {
  co_await NextFrame();
  const Ref<MasterDataManager> masterData = MasterDataManager::Instance();
  if (!masterData->GetUpdateApp()) co_return;
  // Cleared before the reload starts, so that another screen opening meanwhile does not start a
  // second one.
  masterData->SetUpdateApp(false);
  // While this is on, BackButtonManager ignores the back key too, so the key cannot change the
  // screen during the reload.
  PopupManager::Instance()->SetActiveMiniLoading(true);
  const RoutineHandle reload =
      masterData->ReloadMasterData(Method(RetryManager::Instance(), &RetryManager::ShowDefaultRetryDialog), true);
  co_await AwaitPatiently(Unowned([reload] { return !reload.IsRunning(); }));
  PopupManager::Instance()->SetActiveMiniLoading(false);
}

// The finish callback holds the action by value because the animation may end long after this
// call. Without an animation the action runs before SceneCloseAnim returns.
void BaseController::SceneCloseAnim(Callback<> action) {
  const Callback<> finish = Unowned([action] {
    action();
    if (HeaderFooterController::HasInstance()) HeaderFooterController::Instance()->HideHelpButton();
  });
  TutorialViewManager::Instance()->CleanUp();
  if (sceneChangeAnim) {
    sceneChangeAnim->PlayOutAnim(finish);
  } else {
    finish();
  }
}

void BaseController::OnShowErrorPopup(const Errors& errors) {
  // Only the first error is shown; an empty list gives a popup with an empty text.
  const std::string reason = errors.empty() ? "" : errors.front()->reason;
  const auto release = [] {
    FilterManager::Instance()->CanvasFilterView(false);
    PopupManager::Instance()->SetActiveMiniLoading(false);
  };
  // A dialog that is open already takes the text, but never runs a second open action.
  if (PopupManager::Instance()->GetPopupView()) release();
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, reason, Localize("エラー"), nullptr, release);
}

// Unlike the overload above, this one leaves the input filter and the mini loading as they are.
void BaseController::OnShowErrorPopup(const std::string& reason, Callback<> ok) {
  PopupManager::Instance()->OpenPopupOk(EnumPopupType::Normal, reason, Localize("エラー"), std::move(ok));
}

OnError BaseController::ErrorPopup() {
  return Guard([this](const Errors& errors) { OnShowErrorPopup(errors); });
}

}  // namespace Lumo
