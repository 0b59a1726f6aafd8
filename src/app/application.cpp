#include "app/application.h"

#include "base/settings.h"
#include "core/common_system_init.h"
#include "core/telmo_coroutine.h"
#include "engine/net/network.h"
#include "engine/scene/host.h"
#include "engine/storage/folders.h"
#include "kits/device/device.h"
#include "screen/scene/scene_name.h"

namespace Lumo {

std::filesystem::path DefaultContentFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
}

void StartApplication(const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder) {
  Folders::Use(dataFolder, contentFolder / "packaged");
  Settings::Current() = Settings::Load(dataFolder);
  net::TrustCertificate(Settings::Current().certificateFile);
  device::SetAttended(Host::HasWindow());

  Host::BeforeFirstScene().Add(&GameSystemInitSystem::BeforeSceneLoadRuntimeMethod);
  Host::AfterFirstScene().Add(&TelmoCoroutine::Initialize);
  Host::Start(SceneName::SplashScreen);
}

}  // namespace Lumo
