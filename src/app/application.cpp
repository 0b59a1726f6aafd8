#include "app/application.h"

#include "core/common_system_init.h"
#include "core/telmo_coroutine.h"
#include "engine/scene/host.h"
#include "engine/storage/preferences.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

void StartApplication() {
  Host::BeforeFirstScene().Add(&GameSystemInitSystem::BeforeSceneLoadRuntimeMethod);
  Host::AfterFirstScene().Add(&TelmoCoroutine::Initialize);
  Host::FrameEnded().Add(&Preferences::Save);
  Host::PauseChanged().Add(&Preferences::Save);
  Host::Quitting().Add(&Preferences::Save);
  Host::Start(SceneName::SplashScreen);
}

}  // namespace Lumo
