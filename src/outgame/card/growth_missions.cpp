/*
 * Delays the mission popup by one frame and empties the caller's list when it closes.
 */
#include "outgame/card/growth_missions.h"

#include "screen/popup/popup_manager.h"

namespace Lumo {

Routine OpenMissionsNextFrame(std::vector<std::string>* titles) {
  co_await NextFrame();
  PopupManager::Instance()->OpenMission(*titles, Unowned([titles] { titles->clear(); }));
}

}  // namespace Lumo
