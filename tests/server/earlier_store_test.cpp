// A store that an earlier server made, which kept every account's devices, migration codes and outside accounts in one
// row each and listed every player's id: the server opens it with its players and devices as they were, found by their
// keys, and the earlier rows are gone.
#include <gtest/gtest.h>

#include <map>

#include "base/crypto.h"
#include "base/message_pack.h"
#include "server/frame/local_server.h"
#include "server/frame/store.h"
#include "server/play_kit/account_rows.h"
#include "tests/server/stored_data.h"
#include "tests/support/temporary_folder.h"

namespace Lumo::Server {
namespace {

// The rows as the earlier server stored them.
struct ListedPlayers {
  std::vector<uint32_t> playerIds;
  int lastId = 0;
};
LUMO_RECORD(ListedPlayers, void, playerIds, lastId);
LUMO_RECORD_TYPE(ListedPlayers);

struct AllDevices {
  std::map<std::string, Device> byUuid;
};
LUMO_RECORD(AllDevices, void, byUuid);
LUMO_RECORD_TYPE(AllDevices);

struct AllMigrations {
  std::map<std::string, uint32_t> byCode;
  std::map<std::string, uint32_t> byOutsideAccount;
};
LUMO_RECORD(AllMigrations, void, byCode, byOutsideAccount);
LUMO_RECORD_TYPE(AllMigrations);

constexpr uint32_t kWorld = 0;

class EarlierStore : public testing::Test {
 protected:
  EarlierStore() {
    std::filesystem::create_directories(folder.path / "server");
    Store store(folder.path / "server" / "state.db");
    Store::Transaction transaction(store);
    const auto write = [&](const char* name, const auto& record) {
      store.Write(kWorld, name, AsText(MessagePack::Pack(record)));
    };
    write("Register", ListedPlayers{.playerIds = {1001, 1002}, .lastId = 57});
    write("DeviceRegistry",
          AllDevices{.byUuid = {{"moved away", {.publicKey = key, .userId = 1001, .isMigrated = true}},
                                {"moved to", {.publicKey = key, .userId = 1001}},
                                {"the other's", {.publicKey = key, .userId = 1002}}}});
    write("MigrationIndex", AllMigrations{.byCode = {{"CODE", 1002}}, .byOutsideAccount = {{"the hash", 1001}}});
    store.Write(1001, "Session", AsText(MessagePack::Pack(Session{.uuid = "moved to", .publicKey = key})));
    transaction.Commit();
  }

  LocalServer Open() const {
    return LocalServer({.dataFolder = folder.path,
                        .contentFolder = std::filesystem::canonical("/proc/self/exe").parent_path() / "content"});
  }

  TemporaryFolder folder;
  const std::string key = MakeSigningKeys().publicKey;
};

TEST_F(EarlierStore, OpensWithEachPlayerAndDeviceFoundByItsKey) {
  LocalServer server = Open();
  server.Transact([&](Call& call) {
    EXPECT_EQ(call.PlayerCount(), 2u);
    EXPECT_TRUE(call.IsPlayer(1001) && call.IsPlayer(1002));
    EXPECT_FALSE(call.IsPlayer(1000) || call.IsPlayer(1003));
    EXPECT_EQ(call.Find(1001).One<Session>()->uuid, "moved to");

    ASSERT_TRUE(FindDevice(call, "moved to") && FindDevice(call, "moved away") && FindDevice(call, "the other's"));
    EXPECT_EQ(FindDevice(call, "moved to")->publicKey, key);
    EXPECT_FALSE(FindDevice(call, "moved to")->isMigrated);
    EXPECT_TRUE(FindDevice(call, "moved away")->isMigrated);
    EXPECT_EQ(FindDevice(call, "the other's")->userId, 1002u);
    EXPECT_EQ(FindDevice(call, "never made"), nullptr);
    EXPECT_EQ(DevicesOf(call.Find(1001)), (std::vector<std::string>{"moved away", "moved to"}));

    EXPECT_EQ(AccountOfMigrationCode(call, "CODE"), 1002u);
    EXPECT_EQ(AccountOfOutsideAccount(call, "the hash"), 1001u);
    EXPECT_EQ(AccountOfMigrationCode(call, "the hash"), std::nullopt);

    // Numbered on from where the earlier server stopped.
    EXPECT_EQ(call.NextId(), 58);
    EXPECT_EQ(call.CreatePlayer().Id(), 1003u);
  });
}

TEST_F(EarlierStore, KeepsNoneOfTheEarlierRowsAndIsOpenedAgainUnchanged) {
  const auto rowsOf = [&](std::string_view earlier) {
    int rows = 0;
    EachStoredDocument(folder.path, [&](uint32_t owner, std::string_view name, std::string_view body) {
      rows += owner == kWorld && name == earlier && body != AsText(MessagePack::Pack(Shared<AllDevices>()));
    });
    return rows;
  };
  ASSERT_EQ(rowsOf("DeviceRegistry"), 1);
  Open();
  EXPECT_EQ(rowsOf("DeviceRegistry"), 0);
  EXPECT_EQ(rowsOf("MigrationIndex"), 0);
  const std::string upgraded = StoredDigest(folder.path);
  Open().Transact([](Call& call) {
    // A look for what no one made, as a stranger's call asks, stores nothing either.
    EXPECT_EQ(FindDevice(call, "a stranger's"), nullptr);
    EXPECT_EQ(AccountOfMigrationCode(call, "a stranger's"), std::nullopt);
  });
  EXPECT_EQ(StoredDigest(folder.path), upgraded);
}

}  // namespace
}  // namespace Lumo::Server
