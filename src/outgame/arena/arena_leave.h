// The arena screens' way to another screen: the screen's close animation, then the next screen in its place, from
// which back returns to this one.
#pragma once

#include <string>

#include "base/shared.h"

namespace Lumo {

class BaseController;
struct BaseInitialData;

void LeaveArenaScreen(BaseController& screen, const std::string& sceneName, const Shared<BaseInitialData>& data);

}  // namespace Lumo
