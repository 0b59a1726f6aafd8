/*
 * Starts a single presentation without the screens that would normally lead to it. On the first
 * frame each starter hands its Play routine to Begin, which hides the controller and runs the
 * routine. The routine waits for what the presentation needs, then calls Prepare and Play in that
 * order.
 */
#include "presentation/older/preview_starters.h"

#include "core/constants/common_const.h"
#include "core/lumo_shell.h"
#include "presentation/draw/obtained_card_controller.h"
#include "presentation/draw/versatile_gacha_controller.h"
#include "presentation/new_stuff/new_stuff_get_controller.h"
#include "resource/resource_util.h"
#include "resource/sound/mdw_sound_mng.h"

namespace Lumo {

void PreviewStarter::Begin(const Ref<Component>& controller, Routine play) {
  if (!controller) return LumoShell::Instance()->QuitApp();
  controller->SetActive(false);
  StartRoutine(std::move(play));
}

Routine PreviewStarter::PrepareSounds() {
  // With both switches off this ends at once, without waiting for the shell.
  if (!enableSoundDownloading && !enableSoundPreloading) co_return;
  co_await Until([] { return LumoShell::Instance()->IsReadyToPlay(); });
  // Installing comes before registering, so the cue sheet is in place when it is registered.
  if (enableSoundDownloading)
    co_await ResourceUtil::CheckInstallCo(std::string(CommonConst::strSeRootPath) + "/menu_common.acb");
  if (enableSoundPreloading) MdwSoundMng::Instance()->RegistCueSheet("menu_common", "", CommonConst::strSeRootPath);
}

void VersatileGachaMovieStarter::OnFirstFrame() { Begin(controller, Play()); }
void ObtainedCardMovieStarter::OnFirstFrame() { Begin(controller, Play()); }
void NewStuffGetMovieStarter::OnFirstFrame() { Begin(controller, Play()); }

Routine VersatileGachaMovieStarter::Play() {
  const LumoShell& shell = *LumoShell::Instance();
  co_await Until([&] { return shell.IsReadyFileSystem() && shell.IsReadySoundSystem() && shell.IsReadyUserAccount(); });
  co_await PrepareSounds();
  // This Prepare is itself awaited, unlike those of the other two starters.
  co_await controller->Prepare(parameters);
  controller->Play();
}

Routine ObtainedCardMovieStarter::Play() {
  co_await PrepareSounds();
  controller->Prepare(parameters);
  controller->Play();
}

Routine NewStuffGetMovieStarter::Play() {
  controller->Prepare(parameters);
  controller->Play();
  // Nothing is awaited here, so this co_return is what makes the function a coroutine.
  co_return;
}

}  // namespace Lumo
