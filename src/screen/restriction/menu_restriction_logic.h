// Which menus are still locked behind a quest scene, and which newly opened ones are yet to be announced.
#pragma once

#include <vector>

#include "base/shared.h"

namespace Lumo {

enum class MenuRestrictionType;
struct MenuRestrictionRecord;
struct QuestProgressDataRecord;

struct MenuRestrictionLogic {
  // A condition that is found cleared is recorded on the device.
  static bool IsRestrictionMenu(MenuRestrictionType menuType);
  // Records the menus that these quest results have opened.
  static void ModifyUnlockMenu(const SharedList<QuestProgressDataRecord>& records);
  // With `setShowedStatusSave` the rows count as announced from then on.
  static SharedList<MenuRestrictionRecord> GetNotificationUnlockRecords(bool setShowedStatusSave);
};

}  // namespace Lumo
