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
  static Identity WithFreshKeys();
  static void Erase();
  void Save() const;
};

}  // namespace Lumo::play_kit
