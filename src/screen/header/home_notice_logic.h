// Whether the home screen has something to tell, so that the header's home button shows its mark.
#pragma once

#include "screen/restriction/menu_restriction_logic.h"

namespace Lumo {

struct HomeNoticeLogic {
  static bool IsNoticeUnlockedMenu() { return !MenuRestrictionLogic::GetNotificationUnlockRecords(false).empty(); }
  static bool IsNoticeHomeButton() { return IsNoticeUnlockedMenu(); }
};

}  // namespace Lumo
