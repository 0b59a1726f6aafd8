#include "outgame/title/maintenance_controller.h"

#include "api/endpoints/user_api.h"
#include "core/lumo_shell.h"
#include "platform/login/telmo_mng.h"
#include "resource/resource_util.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

void MaintenanceController::EnterMaintenance(const Shared<MaintenanceData>& data) {
  if (PopupManager::HasInstance()) PopupManager::Instance()->CloseAllPopupViews();
  if (Scenes::ActiveName() == SceneName::Maintenance)
    return SceneLoader::Instance()->ReloadSamePage(SceneName::Maintenance, data);
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Maintenance, data);
}

void MaintenanceController::Initialize(const Shared<BaseInitialData>& data) {
  ResourceUtil::ClearAllInstallStatus();
  TelmoMng::Instance()->Logout();
  LumoShell::Instance()->SupressLoadingCover();
  // The notice shows neither the period nor the kind, so every answer ends in the same popup.
  const auto showNotice = Guard([] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    PopupManager::Instance()->OpenPopupMaintenace();
  });
  if (data.As<MaintenanceData>()) return Callback<>(showNotice)();
  UserApi::MaintenanceService(showNotice, showNotice, showNotice);
}

}  // namespace Lumo
