/*
 * Links the title's animation and touch area to the TopController: the animation's callbacks look
 * the controller up in the scene to lift its busy state, and a tap counts only on an up-to-date
 * app whose controller is not busy.
 */
#include "outgame/title/top_views.h"

#include "core/debug.h"
#include "core/lumo_shell.h"
#include "engine/animation/animator.h"
#include "outgame/title/top_controller.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

void TopAnimatorController::TitleTouchStartAnimation() {
  MdwSoundMng::Instance()->PlaySeStreamingAssets("common", "se_confirm_top");
  GetComponent<Animator>()->SetTrigger("TitleTouchStart");
}

void TopAnimatorController::TapEnable() {
  if (const auto title = Scenes::FindComponent<TopController>()) title->TapStateSetBusy(false);
}

void TopAnimatorController::PolicyCheckAfterSceneChange() {
  const auto title = Scenes::FindComponent<TopController>();
  if (!title) return;
  title->OnAnimationEnd();
  title->TapStateSetBusyOnly(false);
}

bool TopContainerView::IsRaycastLocationValid() const {
  return LumoShell::Instance()->IsUpToDateApp() && !controller->IsBusy();
}

void TopMovieStarter::OnCreate() {
  // Quits without a controller, since OnClickAnyPositionAtScreen uses it with no check of its own.
  if (!controller) return LumoShell::Instance()->QuitApp();
  controller->SetActive(true);
}

void TopMovieStarter::OnClickAnyPositionAtScreen() {
  Debug::LogError("開始をタップ");
  MdwSoundMng::Instance()->PlaySeStreamingAssets("common", "se_confirm");
  controller->TitleTouchStartAnimation();
}

}  // namespace Lumo
