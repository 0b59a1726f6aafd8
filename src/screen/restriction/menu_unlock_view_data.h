// One line of the popup that announces newly opened menus.
#pragma once

#include <string>

namespace Lumo {

struct MenuUnlockViewData {
  std::string MenuName;
};

}  // namespace Lumo
