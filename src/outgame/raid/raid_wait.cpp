/*
 * Switches the loading sign and the tap filter together, so one call with false clears both.
 */
#include "outgame/raid/raid_wait.h"

#include "screen/overlay/filter_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

void SetRaidWait(bool isWaiting) {
  PopupManager::Instance()->SetActiveMiniLoading(isWaiting);
  FilterManager::Instance()->CanvasFilterView(isWaiting, 5);
}

}  // namespace Lumo
