// The screen on show, entered again once what a call had changed has been fetched behind it: after a lost answer whose
// retry the server refused as already made, the player sees what the stores now hold, as on entering it again.
#pragma once

#include <string>

#include "engine/routine/routine.h"

namespace Lumo {

class ScreenOnShow {
 public:
  // Waits until `screen`, while it is still on show, is idle: no change of screen, spinner, input filter or network
  // dialog under way, and no message before the player. Then closes its popups, whose offers (a confirmation, a
  // card's detail) hold what the call changed as it was, and enters it again with its own parameter. A screen that
  // shows none of the player's data, or whose own flow goes on after a refusal, stays as it is.
  static Routine EnterAgain(std::string screen);
};

}  // namespace Lumo
