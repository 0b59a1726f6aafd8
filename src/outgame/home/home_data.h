// The record with which the title enters the home screen.
#pragma once

#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct HomeData : BaseInitialData {
  bool IsFromTopPage = false;
  // What the player held before the title fetched fresh user data; 0 for nothing to announce.
  int LogoutFriendPoint = 0;
};

}  // namespace Lumo
