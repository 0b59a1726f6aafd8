// What the server keeps of a player's profile beyond the user record: whether the icon and title screens are open to
// the player. The home summary tells the client.
#pragma once

#include "base/record.h"

namespace Lumo::Server {

class Player;

// Both open unless switched off.
struct ProfileSwitches {
  bool isUserIconOff = false;
  bool isSymbolOff = false;
};
LUMO_RECORD(ProfileSwitches, void, isUserIconOff, isSymbolOff);

}  // namespace Lumo::Server
