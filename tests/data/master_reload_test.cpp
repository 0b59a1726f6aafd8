// The reload and the repair, against the local server and the sample game.
#include <gmock/gmock.h>

#include "api/http/connection_config.h"
#include "api/records/resource_manifest_records.h"
#include "api/transport/vosk_user_info.h"
#include "base/seq.h"
#include "core/app.h"
#include "core/lumo_shell.h"
#include "core/util/go_util.h"
#include "data/master/card_repositories.h"
#include "data/master/home_repositories.h"
#include "data/master/menu_restriction_repository.h"
#include "data/master/quest_repositories.h"
#include "data/master/records/mst_record.h"
#include "data/player/records/item_records.h"
#include "data/storage/data_repair_manager.h"
#include "data/storage/master_data_manager.h"
#include "data/storage/rdb.h"
#include "engine/scene/host.h"
#include "engine/ui/ui_text.h"
#include "screen/scene/scene_name.h"
#include "tests/support/local_data.h"
#include "tests/support/served_client.h"

namespace Lumo {
namespace {

using Kind = Server::Fault::Kind;
using testing::ElementsAre;
using testing::UnorderedElementsAreArray;

// Every master table, by the name of its file.
std::vector<std::string> MasterTables() {
// Turns each name in the table list into a quoted string followed by a comma, so the list expands
// straight into the braces of the returned vector. A table added to the list is thereby expected
// by the download test as well.
#define LUMO_TABLE_NAME(Name) #Name,
  return {LUMO_MASTER_TABLES(LUMO_TABLE_NAME)};
#undef LUMO_TABLE_NAME
}

constexpr const char* kManifest = "/api/resource/manifest";
constexpr const char* kItems = "/api/item/get_item_data";

// Runs the real reload against the local server and judges it by the server's request log, the
// logged errors and the texts on screen. A test usually changes the server or the local data,
// calls Reload and then inspects DownloadedTables and FetchedLists, which cover the latest run
// alone. StartReload is for tests that need to look while the reload is still going.
class MasterReload : public ServedClient {
 protected:
  void SetUp() override {
    ServedClient::SetUp();
    GoUtil::CreatePrefab<App>("AppFw/App/AppPF");
    Scenes::Load(SceneName::Common, LoadMode::Additive);
    Host::Logged().Add(Guard([this](const LogEntry& entry) {
      if (entry.level >= LogLevel::Error) errors.push_back(entry.message);
    }));
    // The reload writes files, so nothing may start before the file system reports that it is
    // ready.
    ASSERT_TRUE(RunUntil([] { return LumoShell::Instance()->IsReadyFileSystem(); }));
    // Remembers who is logged in, for StartReload to put back before each run.
    session = {VoskUserInfo::UUID, VoskUserInfo::UserId, VoskUserInfo::SessionId};
  }

  RoutineHandle StartReload(bool isUpdateRestartApp = false) {
    std::tie(VoskUserInfo::UUID, VoskUserInfo::UserId, VoskUserInfo::SessionId) = session;  // a failed repair logs out
    // Requests and errors are cleared for each run, but networkErrors is not, so its expected
    // value grows over a test with several failures.
    server->ForgetRequests();
    errors.clear();
    return MasterDataManager::Instance()->ReloadMasterData(Guard([this] { ++networkErrors; }), isUpdateRestartApp);
  }

  // Waits for the reload to finish and returns its result. The extra second lets work that trails
  // behind it show up in the logs.
  bool Reload(bool isUpdateRestartApp = false) {
    const RoutineHandle reload = StartReload(isUpdateRestartApp);
    EXPECT_TRUE(reload && RunUntil([&] { return !reload.IsRunning(); }));
    RunFor(1);
    // The request timeout is raised while a reload runs; it must be back at 15 afterwards, whether
    // the run succeeded or failed.
    EXPECT_EQ(Timeout(), 15);
    return MasterDataManager::Instance()->IsReloadSucceeded();
  }

  static float Timeout() { return DefaultContainer::Resolve<IConnectionConfig>()->GetRequestTimeout(); }

  std::vector<std::string> DownloadedTables() const {
    std::vector<std::string> tables;
    for (const auto& request : server->Requests()) {
      // The table name is the file name without its extension, so Asset/Masterdata/BannerMst.dat
      // counts as BannerMst.
      if (request.path.ends_with(".dat")) tables.push_back(std::filesystem::path(request.path).stem());
    }
    return tables;
  }

  // Leaves out what every repair fetches.
  std::vector<std::string> FetchedLists() const {
    const auto paths = seq::Select(server->Requests(), std::mem_fn(&Server::LoggedRequest::path));
    const std::vector<std::string> always = {
        "manifest", "create_token", "get_user_data", "get_user_tutorial_data", "get_formation_data", "card_data_list"};
    // Keeps paths under /api/ and compares just their last part with the list above, so table
    // files and the version file drop out.
    return seq::Where(paths, [&](const std::filesystem::path& path) {
      return path.string().starts_with("/api/") && !seq::Contains(always, path.filename().string());
    });
  }

  static bool Shows(std::string_view text) {
    return seq::Any(Scenes::FindComponents<UiText>(),
                    [&](const auto& label) { return str::Contains(label->PlainText(), text); });
  }

  // The order is UUID, user id, session id, the same as in the tie that restores them.
  std::tuple<std::string, uint32_t, std::string> session;
  std::vector<std::string> errors;
  int networkErrors = 0;
};

TEST_F(MasterReload, FetchesEverythingOnceAndThenOnlyWhatChanged) {
  ASSERT_TRUE(Reload());
  // The match ignores order but not number, so a table downloaded twice would fail as surely as a
  // missing one.
  EXPECT_THAT(DownloadedTables(), UnorderedElementsAreArray(MasterTables()));
  EXPECT_EQ(FetchedLists().size(), 11u);
  EXPECT_THAT(errors, ElementsAre());
  for (const auto& lock : MenuRestrictionRepository::Instance()->Records) {
    // A restriction with scene id 0 names no scene; any other must find its scene in the freshly
    // loaded table.
    EXPECT_TRUE(!lock->questSceneMstId ||
                QuestSceneMstModelRepository::Instance()->GetByQuestSceneMstId(lock->questSceneMstId));
  }

  ASSERT_TRUE(Reload());
  EXPECT_THAT(DownloadedTables(), ElementsAre());
  EXPECT_THAT(FetchedLists(), ElementsAre());
  // These two lists are left out of FetchedLists, so they are counted here: they are fetched again
  // in each run, once.
  EXPECT_EQ(Requests("/api/card/card_data_list").size(), 1u);
  EXPECT_EQ(Requests("/api/formation/get_formation_data").size(), 1u);

  server->EditData([](Server::GameData& data) {
    auto cards = data.Table<CardMstRecord>();
    cards.at(0)->cardName = "renamed";
    data.SetTable(cards);
  });
  // With the restart flag set, a changed table makes the reload stop with a notice and download
  // nothing. The plain reload after it then fetches the one changed table.
  EXPECT_FALSE(Reload(true));
  EXPECT_TRUE(Shows("データの更新"));
  EXPECT_THAT(DownloadedTables(), ElementsAre());
  ASSERT_TRUE(Reload());
  EXPECT_THAT(DownloadedTables(), ElementsAre("CardMst"));
  EXPECT_EQ(CardMstModelRepository::Instance()->allRecordList().at(0)->cardName, "renamed");

  // Garbled at its own size, so that the download's size check keeps it and the table's own check finds it damaged.
  const auto banners = ConstModelRepositoryBase::LocalCachePath(TypeOf<BannerMstRecord>());
  WriteFileAtomically(banners, std::string(ReadFile(banners).value().size(), 'x'));
  // Drops the rows already in memory, so that the table is read from the damaged file.
  RepositoryCore::ClearAllCaches();
  EXPECT_TRUE(Reload());
  EXPECT_THAT(errors, ElementsAre("Repository can not be instantiated! : BannerMstModelRepository",
                                  "A damaged master file is downloaded again: Asset/Masterdata/BannerMst.dat"));
  EXPECT_FALSE(BannerMstModelRepository::Instance()->allRecordList().empty());
}

TEST_F(MasterReload, AListThatFailsInAnyWayIsTheOnlyOneFetchedAgain) {
  ASSERT_TRUE(Reload());
  for (const Kind kind : {Kind::ResultCode, Kind::DropBefore, Kind::Garbage}) {
    // Without this the item list would still count as up to date and would not be requested, so
    // the fault below would not be met.
    DataRepairManager::Instance()->Invalidate("ItemData");
    // The fault stays until it is cleared, so a repeated request cannot get past it.
    server->Faults().Add({.kind = kind, .path = kItems, .value = 100, .times = Server::Fault::kAlways});
    EXPECT_FALSE(Reload());
    // A failed repair ends the session and leaves the user id at 0; the next StartReload restores
    // it.
    EXPECT_EQ(VoskUserInfo::UserId, 0u);
    server->Faults().Clear();
  }

  Rdb::Instance()->Execute<ItemDataRecord>("drop table ItemDataRecord", {});
  // A view takes the table's name, and rows cannot be written to a view that selects a constant.
  // This time the download itself works and storing it fails.
  Rdb::Instance()->Execute<ItemDataRecord>("create view ItemDataRecord as select 1 as itemDataId", {});
  EXPECT_FALSE(Reload());
  Rdb::Instance()->Execute<ItemDataRecord>("drop view ItemDataRecord", {});

  EXPECT_TRUE(Reload());
  // The other lists kept their valid state through all four failures, so the item list is the
  // single one requested.
  EXPECT_THAT(FetchedLists(), ElementsAre(kItems));
}

TEST_F(MasterReload, ReportsItsOwnOutcomeWhateverAnEarlierRunStored) {
  ASSERT_TRUE(Reload());
  server->Faults().Add({.kind = Kind::DropBefore, .path = kManifest, .times = Server::Fault::kAlways});
  // The earlier success must not show through: a dropped manifest request gives false and calls
  // the network error callback once.
  EXPECT_FALSE(Reload());
  EXPECT_EQ(networkErrors, 1);
  server->Faults().Clear();

  server->EditData([](Server::GameData& data) { data.Republish(); });
  server->Faults().Add(
      {.kind = Kind::HttpStatus, .path = "Version.txt", .value = 404, .times = Server::Fault::kAlways});
  EXPECT_FALSE(Reload());
  EXPECT_EQ(networkErrors, 2);
  server->Faults().Clear();

  Prepare(ResourceManifestRes{.isAvailableVersion = false});
  EXPECT_FALSE(Reload());
  EXPECT_TRUE(Shows("アップデート"));
  // An app version that is no longer available ends the run before any player list is requested.
  EXPECT_THAT(Requests("/api/formation/get_formation_data"), testing::IsEmpty());
}

TEST_F(MasterReload, ARestartEndsAReloadThatAFatalCodeLeftWaiting) {
  const auto manager = MasterDataManager::Instance();
  server->Faults().Add({.path = kItems, .value = 50000});
  const RoutineHandle stuck = StartReload();
  // Waits until the code is on screen, which shows that the reload has met the fault and is held
  // there.
  ASSERT_TRUE(RunUntil([] { return Shows("50000"); }));
  EXPECT_EQ(Timeout(), 360);
  // While one reload is unfinished, a second call returns an empty handle instead of starting
  // another.
  EXPECT_FALSE(manager->ReloadMasterData(nullptr, false));

  manager->SetNoUpdateResourceData();
  // Abort gives up the held run. Without it the reload below would be refused like the second call
  // above.
  manager->Abort();
  EXPECT_TRUE(Reload());
  EXPECT_FALSE(stuck.IsRunning());
}

}  // namespace
}  // namespace Lumo
