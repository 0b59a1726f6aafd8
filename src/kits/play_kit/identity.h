// Who this device is to the game library. It lies in an owner-only file of its own, out of reach of the game's wipes,
// with its last good copy beside it.
#pragma once

#include <string>

#include "base/crypto.h"

namespace Lumo::play_kit {

struct Identity {
  std::string uuid;      // empty until the server has issued one
  std::string deviceId;  // the device the keys were made on
  SigningKeys keys;
  std::string xuid;

  // An empty one when neither the file nor its kept copy can be read; `isLost` then tells whether either was there,
  // so that an account may have been lost with them, and `isUnreadable` whether this account may not read one of
  // them, which is no loss: they are named on the title and stay as they are.
  static Identity Load(bool* isLost = nullptr, bool* isUnreadable = nullptr);
  // A new identity of this device with keys that MakeSigningKeys made, which takes a worker a few tenths of a second.
  static Identity WithKeys(SigningKeys keys);
  static void Erase();
  // Moves an unreadable file and copy out of the way, so that a new game can begin with an identity of its own.
  static void SetAsideLost();
  void Save() const;
};

}  // namespace Lumo::play_kit
