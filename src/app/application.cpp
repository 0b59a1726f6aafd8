#include "app/application.h"

#include <unistd.h>

#include <cerrno>

#include "base/settings.h"
#include "core/common_system_init.h"
#include "core/telmo_coroutine.h"
#include "engine/net/network.h"
#include "engine/scene/host.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/folders.h"
#include "kits/device/device.h"
#include "screen/scene/scene_name.h"

namespace Lumo {
namespace {

// A data folder that this account cannot look into holds settings that cannot be read: the title names the folder, as
// any file there that may not be read, and the game starts without them rather than stop.
Settings LoadSettings(const std::filesystem::path& dataFolder) {
  if (access(dataFolder.c_str(), R_OK | X_OK) != 0 && errno == EACCES) {
    FileNotices::AddUnreadable(dataFolder);
    return {};
  }
  return Settings::Load(dataFolder);
}

}  // namespace

std::filesystem::path DefaultContentFolder() {
  return std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
}

void StartApplication(const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder) {
  Folders::Use(dataFolder, contentFolder / "packaged");
  Settings::Current() = LoadSettings(dataFolder);
  net::TrustCertificate(Settings::Current().certificateFile);
  device::SetAttended(Host::HasWindow());

  Host::BeforeFirstScene().Add(&GameSystemInitSystem::BeforeSceneLoadRuntimeMethod);
  Host::AfterFirstScene().Add(&TelmoCoroutine::Initialize);
  Host::Start(SceneName::SplashScreen);
}

}  // namespace Lumo
