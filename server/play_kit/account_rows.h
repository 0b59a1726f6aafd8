// The rows by which the game library finds an account: each device by its id, and an account by its migration code or
// by its outside account. Each is a row of its own, found by its key, so that a call reads what it names and no more,
// however many accounts there are: an earlier server kept each kind in one row, which every login and every signed
// call read whole under the one lock.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "server/frame/player.h"

namespace Lumo::Server {

struct Device {
  std::string publicKey;
  uint32_t userId = 0;  // also the account's xuid
  bool isMigrated = false;
};
LUMO_RECORD(Device, void, publicKey, userId, isMigrated);

// Null for a device that the server never made.
Device* FindDevice(Call& call, const std::string& uuid);
void AddDevice(Call& call, const std::string& uuid, const Device& device);
// Every device that the account has had, the moved ones among them.
std::vector<std::string> DevicesOf(Player& player);

// The ways to find an account from a new device. A key that names none gives none; setting none forgets it.
std::optional<uint32_t> AccountOfMigrationCode(Call& call, const std::string& code);
void SetAccountOfMigrationCode(Call& call, const std::string& code, std::optional<uint32_t> userId);
std::optional<uint32_t> AccountOfOutsideAccount(Call& call, const std::string& key);
void SetAccountOfOutsideAccount(Call& call, const std::string& key, std::optional<uint32_t> userId);

}  // namespace Lumo::Server
