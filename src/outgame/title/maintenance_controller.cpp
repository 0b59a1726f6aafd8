#include "outgame/title/maintenance_controller.h"

#include "api/endpoints/user_api.h"
#include "core/lumo_shell.h"
#include "data/storage/master_data_manager.h"
#include "platform/login/telmo_mng.h"
#include "resource/resource_util.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/scene_loader.h"

namespace Lumo {

namespace {

bool isEntryWaiting = false;

// Closes the popups on show, and tells whether the maintenance screen can come in now: a popup's close action may
// itself change the screen, as a refused battle finish's way back to its mode's menu does, and the loader refuses a
// second change while that one is under way.
bool ClearTheWay() {
  if (PopupManager::HasInstance()) PopupManager::Instance()->CloseAllPopupViews();
  return !SceneLoader::Instance()->IsLoadingScene;
}

void Enter(const Shared<MaintenanceData>& data) {
  if (Scenes::ActiveName() == SceneName::Maintenance)
    return SceneLoader::Instance()->ReloadSamePage(SceneName::Maintenance, data);
  SceneLoader::Instance()->StartChangeSceneClearHistory(SceneName::Maintenance, data);
}

// The maintenance takes the place of a screen still coming in, as when a screen asks the server for its contents, once
// it has come in, and of what the popups that it then closes lead to. A change that was itself to the maintenance
// screen needs no other.
Routine EnterOnceIdle(Shared<MaintenanceData> data) {
  const struct Done {
    ~Done() { isEntryWaiting = false; }
  } done;
  do {
    co_await Until([] { return !SceneLoader::Instance()->IsLoadingScene; });
    if (Scenes::ActiveName() == SceneName::Maintenance) co_return;
  } while (!ClearTheWay());
  Enter(data);
}

}  // namespace

void MaintenanceController::EnterMaintenance(const Shared<MaintenanceData>& data) {
  const Ref<SceneLoader> loader = SceneLoader::Instance();
  if (!loader->IsLoadingScene && ClearTheWay()) return Enter(data);
  if (!std::exchange(isEntryWaiting, true)) loader->StartRoutine(EnterOnceIdle(data));
}

void MaintenanceController::Initialize(const Shared<BaseInitialData>& data) {
  ResourceUtil::ClearAllInstallStatus();
  // The player is logged out here, so the master data's reload that the title may have left running (and its repair
  // of the player's data) stops: its next calls could only be refused for want of a login.
  MasterDataManager::Instance()->Abort();
  TelmoMng::Instance()->Logout();
  LumoShell::Instance()->SupressLoadingCover();
  // The notice shows neither the period nor the kind, so every answer ends in the same popup.
  const auto showNotice = Guard([this] {
    PopupManager::Instance()->SetActiveMiniLoading(false);
    ShowNotice();
  });
  if (data.As<MaintenanceData>()) return Callback<>(showNotice)();
  UserApi::MaintenanceService(showNotice, showNotice, showNotice);
}

void MaintenanceController::ShowNotice() {
  isNoticeShown = true;
  PopupManager::Instance()->OpenPopupMaintenace();
}

// The notice holds the scene's only way on, its restart: whatever closed it, the back key among them, it opens again
// once nothing else is shown. A restart closes it behind its spinner, and is left to go on.
void MaintenanceController::OnFrame() {
  const auto popups = PopupManager::Instance();
  if (isNoticeShown && !popups->IsActiveMiniLoading() && !popups->GetPopupView()) ShowNotice();
}

}  // namespace Lumo
