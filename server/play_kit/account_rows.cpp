/*
 * Keeps three lookups in the world's rows: a device by its id, and an account by migration code or
 * by outside account. The two account lookups share AccountAt and SetAccountAt and differ in the
 * row's prefix. Adding a device also lists its id with its account, so DevicesOf needs no search.
 * MoveEarlierRows feeds older stored data through the same functions.
 */
#include "server/play_kit/account_rows.h"

#include <map>

namespace Lumo::Server {
namespace {

// The devices of an account, by their ids, so that a migration ends them without a look at every device.
struct AccountDevices {
  std::vector<std::string> uuids;
};
LUMO_RECORD(AccountDevices, void, uuids);
LUMO_RECORD_TYPE(AccountDevices);

struct AccountOf {
  uint32_t userId = 0;
};
LUMO_RECORD(AccountOf, void, userId);
LUMO_RECORD_TYPE(AccountOf);

// The rows of an earlier server's store, each of which held every account's.
struct DeviceRegistry {
  std::map<std::string, Device> byUuid;
};
LUMO_RECORD(DeviceRegistry, void, byUuid);
LUMO_RECORD_TYPE(DeviceRegistry);

struct MigrationIndex {
  std::map<std::string, uint32_t> byCode;
  std::map<std::string, uint32_t> byOutsideAccount;
};
LUMO_RECORD(MigrationIndex, void, byCode, byOutsideAccount);
LUMO_RECORD_TYPE(MigrationIndex);

std::string DeviceRow(const std::string& uuid) { return "Device." + uuid; }
// Codes and outside accounts both lead to AccountOf rows, so the prefix keeps them apart: "AB"
// gives "MigrationCode.AB" here and "OutsideAccount.AB" below.
std::string CodeRow(const std::string& code) { return "MigrationCode." + code; }
std::string OutsideAccountRow(const std::string& key) { return "OutsideAccount." + key; }

std::optional<uint32_t> AccountAt(Call& call, const std::string& row) {
  const Shared<AccountOf>& found = call.World().Found<AccountOf>(row);
  return found ? std::optional(found->userId) : std::nullopt;
}

void SetAccountAt(Call& call, const std::string& row, std::optional<uint32_t> userId) {
  Shared<AccountOf>& found = call.World().Found<AccountOf>(row);
  // A null row is how a key is forgotten: AccountAt then gives nullopt, as for a key never set.
  found = userId ? MakeShared<AccountOf>(AccountOf{*userId}) : nullptr;
}

// Each of the earlier rows is moved to rows of its own and then forgotten.
void MoveEarlierRows(Call& call) {
  Player& world = call.World();
  // Null once the row has been moved, or where there was none, so a second run does nothing.
  if (Shared<DeviceRegistry>& registry = world.Found<DeviceRegistry>(TypeOf<DeviceRegistry>().name)) {
    // AddDevice also fills each account's own list, which the earlier row did not hold.
    for (const auto& [uuid, device] : registry->byUuid) AddDevice(call, uuid, device);
    registry = nullptr;
  }
  if (Shared<MigrationIndex>& index = world.Found<MigrationIndex>(TypeOf<MigrationIndex>().name)) {
    for (const auto& [code, userId] : index->byCode) SetAccountOfMigrationCode(call, code, userId);
    for (const auto& [key, userId] : index->byOutsideAccount) SetAccountOfOutsideAccount(call, key, userId);
    index = nullptr;
  }
}
const StoredDataUpgrade kMoveEarlierRows(MoveEarlierRows);

}  // namespace

// Callers change the stored device through this pointer, as a migration does with isMigrated.
Device* FindDevice(Call& call, const std::string& uuid) { return call.World().Found<Device>(DeviceRow(uuid)).Get(); }

void AddDevice(Call& call, const std::string& uuid, const Device& device) {
  call.World().Found<Device>(DeviceRow(uuid)) = MakeShared<Device>(device);
  // The row is replaced but the list only grows, so a uuid added twice would be listed twice. A
  // device whose userId is no player's gets a row but no list entry.
  if (call.IsPlayer(device.userId)) call.Find(device.userId).One<AccountDevices>()->uuids.push_back(uuid);
}

std::vector<std::string> DevicesOf(Player& player) { return player.One<AccountDevices>()->uuids; }

std::optional<uint32_t> AccountOfMigrationCode(Call& call, const std::string& code) {
  return AccountAt(call, CodeRow(code));
}

void SetAccountOfMigrationCode(Call& call, const std::string& code, std::optional<uint32_t> userId) {
  SetAccountAt(call, CodeRow(code), userId);
}

std::optional<uint32_t> AccountOfOutsideAccount(Call& call, const std::string& key) {
  return AccountAt(call, OutsideAccountRow(key));
}

void SetAccountOfOutsideAccount(Call& call, const std::string& key, std::optional<uint32_t> userId) {
  SetAccountAt(call, OutsideAccountRow(key), userId);
}

LUMO_RECORD_TYPE(Device);

}  // namespace Lumo::Server
