/*
 * Switches the root object off at creation and on again once the shell reports the account ready,
 * skipping an unset root both times.
 */
#include "presentation/creative/tessel_effects_scene_starter.h"

#include "core/lumo_shell.h"
#include "engine/scene/scene_object.h"

namespace Lumo {

void TesselEffectsSceneStarter::OnCreate() {
  if (advSceneRootObject) advSceneRootObject->SetActive(false);
}

Routine TesselEffectsSceneStarter::Start() {
  co_await Until([] { return LumoShell::Instance()->IsReadyUserAccount(); });
  if (advSceneRootObject) advSceneRootObject->SetActive(true);
}

}  // namespace Lumo
