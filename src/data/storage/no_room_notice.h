// Tells the player that the device has no room left for what the game must keep, in place of an error that would read
// as a bad connection or a broken game, and has what could not be kept fetched again once there is room.
#pragma once

#include <exception>

#include "base/callback.h"

namespace Lumo {

// Whether the error, or the system's error number, says that the disk is full.
bool IsNoRoom(const std::exception& error);
bool IsNoRoom(int errorNumber);

class NoRoomNotice {
 public:
  // What the server gave was not stored, so the tables on the device are older than the player's game: the player is
  // told, and the game starts again from the title, which fetches the local data anew.
  static void AfterFailedStore();
  // Asks the player to make room. Several callers may ask at once: one notice serves them all, and each `then` runs
  // when the player taps to go on.
  static void Ask(Callback<> then);
};

}  // namespace Lumo
