#include "outgame/raid/raid_wait.h"

#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void RaidWait::Set(bool isWaiting) const {
  PopupManager::Instance()->SetActiveMiniLoading(isWaiting);
  FilterManager::Instance()->CanvasFilterView(isWaiting, 5);
}

}  // namespace Lumo
