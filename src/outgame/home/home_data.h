// The record with which the title enters the home screen.
#pragma once

#include "base/shared.h"
#include "screen/scene/base_initial_data.h"

namespace Lumo {

struct HomeData : BaseInitialData {
  static Shared<HomeData> FromTitle(int logoutFriendPoint) {
    const auto data = MakeShared<HomeData>();
    data->IsFromTopPage = true;
    data->LogoutFriendPoint = logoutFriendPoint;
    return data;
  }

  bool IsFromTopPage = false;
  // What the player held before the title fetched fresh user data; 0 for nothing to announce.
  int LogoutFriendPoint = 0;
};

}  // namespace Lumo
