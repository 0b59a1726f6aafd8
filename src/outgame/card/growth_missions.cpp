#include "outgame/card/growth_missions.h"

#include "screen/overlay/alert_message_manager.h"
#include "screen/popup/popup_manager.h"

namespace Lumo {

Routine OpenMissionsNextFrame(std::vector<std::string>* titles) {
  co_await NextFrame();
  PopupManager::Instance()->OpenMission(*titles, Unowned([titles] { titles->clear(); }));
}

Routine ToastAfterMissions(const std::vector<std::string>* titles, std::string message) {
  co_await NextFrame();
  co_await While([titles] { return !titles->empty(); });
  AlertMessageManager::Instance()->Show(message);
}

}  // namespace Lumo
