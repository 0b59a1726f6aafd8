// Who this device is to the game library. It lies in an owner-only file of its own, out of reach of the game's wipes.
#pragma once

#include <string>

#include "base/crypto.h"

namespace Lumo::play_kit {

struct Identity {
  std::string uuid;      // empty until the server has issued one
  std::string deviceId;  // the device the keys were made on
  SigningKeys keys;
  std::string xuid;

  static Identity Load();  // an empty one when the file is missing or damaged
  // A new identity of this device with keys that MakeSigningKeys made, which takes a worker a few tenths of a second.
  static Identity WithKeys(SigningKeys keys);
  static void Erase();
  void Save() const;
};

}  // namespace Lumo::play_kit
