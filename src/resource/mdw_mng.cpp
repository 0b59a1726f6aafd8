/*
 * Sets up the media layer on the first frame, shuts its installer module down at the end, and
 * compares current use with limits so that callers can hold back. The capacity checks keep a
 * reserve of loaders and binders, while installers may be used up to the configured number.
 */
#include "resource/mdw_mng.h"

#include "kits/media/file_system.h"
#include "kits/media/web_installer.h"
#include "resource/resource_util.h"

namespace Lumo {

namespace {

constexpr float InactiveTimeoutSeconds = 600;

}  // namespace

ui::Node MdwMng::Layout() { return ui::Stack().With<MdwInitializer>().As(initializer); }

int MdwMng::MaxInstallers() const { return initializer->fileSystemConfig.numberOfInstallers; }

bool MdwMng::HasEnoughFreeLoaders() const {
  // With a limit of 16, 14.4 is floored to 14, so 13 in use still passes and 14 does not.
  return MdwFs::NumUsedLoaders() < FloorToInt(maxUsingRateOfLoader * MdwFs::loaderLimit);
}

bool MdwMng::HasEnoughFreeBinders() const {
  return MdwFs::NumUsedBinders() < FloorToInt(maxUsingRateOfBinder * MdwFs::binderLimit);
}

bool MdwMng::HasEnoughFreeInstallers() const { return ResourceUtil::NumUsedWebInstallers() < MaxInstallers(); }

bool MdwMng::CanReadFile() {
  // The existence test comes first, so the instance is not used before there is one.
  return IsInstanced() && Instance()->HasEnoughFreeBinders() && Instance()->HasEnoughFreeLoaders();
}

void MdwMng::SetIosOverrideIPodMusic(bool value) { initializer->iosOverrideIPodMusic = value; }

void MdwMng::ManualInit() { initializer->Initialize(); }

void MdwMng::OnFirstFrame() {
  MdwInitializer::ManagerObject()->SetParent(Object());
  if (!MdwFsWebInstaller::IsInitialized())
    MdwFsWebInstaller::InitializeModule({MaxInstallers(), InactiveTimeoutSeconds});
}

void MdwMng::OnDestroy() { MdwFsWebInstaller::FinalizeModule(); }

}  // namespace Lumo
