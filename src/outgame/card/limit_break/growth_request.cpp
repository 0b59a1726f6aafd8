/*
 * Brackets a growth request: Begin locks the screen before the call, and Refused unlocks it if the
 * server says no.
 */
#include "outgame/card/limit_break/growth_request.h"

#include "data/storage/master_data_manager.h"
#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"
#include "screen/scene/back_button_manager.h"

namespace Lumo::GrowthRequest {

void Begin() {
  PopupManager::Instance()->SetActiveMiniLoading(true);
  BackButtonManager::Instance()->SetDisable();
  MasterDataManager::Instance()->SetNoUpdateResourceData();
}

// Reverses the three steps of Begin and also removes the canvas filter, which Begin doesn't set
// itself.
void Refused() {
  FilterManager::Instance()->CanvasFilterView(false);
  PopupManager::Instance()->SetActiveMiniLoading(false);
  BackButtonManager::Instance()->SetEnable();
  MasterDataManager::Instance()->SetUpdateResourceData(false);
}

}  // namespace Lumo::GrowthRequest
