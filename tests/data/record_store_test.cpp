// The player's rows in the local database: what an answer stores, how a failed or killed write ends, an older, a
// garbled or a wrong file, another writer, and the worker that answers on the main thread.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include "core/save/player_mng.h"
#include "data/master/evolution_repositories.h"
#include "data/master/records/raid.h"
#include "data/player/quest_repositories.h"
#include "data/player/records/quest_records.h"
#include "data/player/records/user_records.h"
#include "data/storage/rdb.h"
#include "data/storage/sqlite_async.h"
#include "data/storage/sqlite_connection.h"
#include "data/storage/sqlite_repository.h"
#include "data/storage/table_layout.h"
#include "engine/scene/host.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

using Ability = CardSpecialAbilityDataRecord;
using testing::ElementsAre;

// Adds no field of its own, but is registered as a record type apart from its base, so a walk over
// an answer meets it as a different type. The test below expects it to get no database file.
struct ExtendedAbility : Ability {};
LUMO_RECORD(ExtendedAbility, Ability);
LUMO_RECORD_TYPE(ExtendedAbility);

// The shapes in which an answer may carry rows: a single record, an optional list, a type that
// must not be stored, answers within answers, and a list of master records.
struct Answer {
  Shared<UserDataRecord> user;
  std::optional<SharedList<Ability>> abilities;
  Shared<ExtendedAbility> notARow;
  SharedList<Answer> nested;
  SharedList<RaidEnemyMstRecord> onSharedFields;
};
LUMO_RECORD(Answer, void, user, abilities, notARow, nested, onSharedFields);
LUMO_RECORD_TYPE(Answer);

Shared<Ability> NewAbility(int64_t id, int64_t cardDataId = 0) {
  return MakeShared<Ability>(Ability{.cardSpecialAbilityDataId = id, .cardDataId = cardDataId});
}

// Keeps the order of the list, so that an ElementsAre on the result checks the order of the rows
// as well as which there are.
std::vector<int64_t> Ids(const SharedList<Ability>& rows) {
  return seq::Select(rows, std::mem_fn(&Ability::cardSpecialAbilityDataId));
}

// Members are built in the order in which they stand, so the local data is set up before the
// database and the repository are first asked for, and goes last. TearDown runs before any of them
// is destroyed, so the host shuts down while the data is still there. The path is only worked out
// here: nothing creates the file until a test stores something.
class RecordStoreTest : public testing::Test {
 protected:
  void TearDown() override { Host::Shutdown(); }

  LocalData data;
  Rdb& rdb = *Rdb::Instance();
  CardSpecialAbilityDataModelRepository& abilities = *CardSpecialAbilityDataModelRepository::Instance();
  const std::filesystem::path file = DatabasePath(TypeOf<Ability>());
};

TEST_F(RecordStoreTest, ATableThatWasNeverStoredIsEmptyAndGetsNoFile) {
  // Deleting comes before the first read on purpose: neither a delete nor a read may create the
  // file as a side effect.
  abilities.Delete(5);
  abilities.DeleteAll();
  EXPECT_TRUE(abilities.allRecordList().empty());
  EXPECT_FALSE(std::filesystem::exists(file));

  WriteFileAtomically(file, "");  // a database without the table
  abilities.Delete(5);
  EXPECT_TRUE(abilities.allRecordList().empty());
}

TEST_F(RecordStoreTest, StoresTheRowsOfAWholeAnswerExactly) {
  const auto user = MakeShared<UserDataRecord>();
  // The text holds a quote, a statement and a zero byte, so it only comes back whole if it is
  // bound as a value with its length. The 27 bytes are 20 up to the dashes, the zero, and three
  // for each of the two kana; without the count the string would end at the zero.
  user->playerId = std::string("'); drop table x; --\0ルカ", 27);
  // Five thousand million is past the 32-bit limit of 4,294,967,295, so an id narrowed to an int
  // on the way would not come back equal.
  const auto ability = NewAbility(5'000'000'000);
  ability->createdTime = DateTime(2026, 1, 2, 3, 4, 5);
  // The ability is put only in the inner answer, so finding it proves that nested answers are
  // walked. The null beside it has to be skipped: one row is expected below.
  const auto inner = MakeShared<Answer>(Answer{.abilities = SharedList<Ability>{ability, nullptr}});
  const auto boss = MakeShared<RaidEnemyMstRecord>();
  boss->raidEnemyMstId = 7;
  boss->hp = 900;
  rdb.RegistrationDataAtLocalDB(
      Answer{.user = user, .notARow = MakeShared<ExtendedAbility>(), .nested = {inner}, .onSharedFields = {boss}});

  EXPECT_EQ(rdb.GetDataSync<UserDataRecord>().at(0)->playerId, user->playerId);
  EXPECT_THAT(Ids(abilities.allRecordList()), ElementsAre(5'000'000'000));
  EXPECT_EQ(abilities.allRecordList().at(0)->createdTime, ability->createdTime);
  EXPECT_FALSE(std::filesystem::exists(DatabasePath(TypeOf<ExtendedAbility>())));
  const SharedList<RaidEnemyMstRecord> bosses = rdb.GetDataSync<RaidEnemyMstRecord>();
  ASSERT_EQ(bosses.size(), 1u);
  EXPECT_EQ(bosses[0]->raidEnemyMstId, 7);
  EXPECT_EQ(bosses[0]->hp, 900);
}

TEST_F(RecordStoreTest, AStageClearedTwiceHasOneRow) {
  QuestProgressDataRecord progress;
  // One record is used throughout and its count is never reset, so the stages are stored with 1, 2
  // and 3. The second 101 must replace the first, which leaves two rows, and once 102 is deleted
  // the row that remains has the count 3.
  for (const int stage : {101, 102, 101}) {
    progress.questSceneMstId = stage;
    ++progress.clearCount;
    rdb.RegistrationDataAtLocalDB(progress);
  }
  EXPECT_EQ(rdb.GetCountSync<QuestProgressDataRecord>(), 2);
  rdb.Delete<QuestProgressDataRecord>({{"questSceneMstId", 102}, {"userId", 0}});
  EXPECT_EQ(rdb.GetDataSync<QuestProgressDataRecord>().at(0)->clearCount, 3);
}

TEST_F(RecordStoreTest, WritesReplaceTheListAndItsIndexesButNotWhatIsHeld) {
  abilities.ReplaceAll({NewAbility(1, 70), NewAbility(2, 80)});
  // Held across the writes below. Its second row must still say 80 at the end, although row 2 is
  // stored again with 70, so a write may not change rows that were already handed out.
  const auto held = abilities.allRecordList();
  EXPECT_THAT(Ids(abilities.GetListByCardDataId(70)), ElementsAre(1));

  // With false the row is stored but the list and its index stay as they were, so the next line
  // still finds only row 1.
  abilities.InsertOrReplace(NewAbility(2, 70), false);
  EXPECT_THAT(Ids(abilities.GetListByCardDataId(70)), ElementsAre(1));
  // A null row adds nothing, yet the call refreshes the list, which makes the row stored just
  // before it show up.
  abilities.InsertOrReplace(nullptr);
  EXPECT_THAT(Ids(abilities.GetListByCardDataId(70)), ElementsAre(1, 2));
  abilities.Delete(1);
  EXPECT_THAT(Ids(abilities.GetListByCardDataId(70)), ElementsAre(2));
  EXPECT_EQ(held.at(1)->cardDataId, 80);
}

// Each field of each row as its column holds it.
TEST_F(RecordStoreTest, AReplaceAllThatFailsHalfwayLeavesTheOldRows) {
  abilities.ReplaceAll({NewAbility(1), NewAbility(2)});
  // The trigger refuses the second new row only, after row 3 has gone in. Raising abort undoes
  // just the statement that failed, so rows 1 and 2 come back only if the whole replacement is
  // rolled back.
  rdb.Execute<Ability>(
      "create trigger refuse before insert on CardSpecialAbilityDataRecord when new.cardDataId = 13 "
      "begin select raise(abort, 'refused'); end",
      {});
  // Compared by difference, so that failures counted before this point do not matter.
  const int failedBefore = rdb.FailedStoreCount("CardSpecialAbilityDataRecord");
  abilities.ReplaceAll({NewAbility(3), NewAbility(4, 13)});

  EXPECT_THAT(Ids(abilities.allRecordList()), ElementsAre(1, 2));
  EXPECT_THAT(TakeLoggedErrors(), testing::Contains("refused"));
  EXPECT_EQ(rdb.FailedStoreCount("CardSpecialAbilityDataRecord"), failedBefore + 1);
}

TEST_F(RecordStoreTest, AWriteThatWasKilledIsRolledBackByTheNextRead) {
  abilities.ReplaceAll({NewAbility(1)});
  // Runs in the child process that EXPECT_EXIT starts, so the test's own process and its
  // connections live on.
  const auto dieInTransaction = [&] {
    auto connection = SQLiteRepository::DirectOpenForWrite(file);
    connection.Execute("pragma cache_size = 1");  // so that changes reach the file before the commit
    connection.RunInTransaction([&] {
      for (int id = 2; id < 5000; ++id) connection.InsertOrReplace(TypeOf<Ability>(), {NewAbility(id).Get()});
      // Ends the process at once, without destructors, so the transaction is neither committed nor
      // rolled back and the file is left with half of a write.
      _exit(0);
    });
  };
  EXPECT_EXIT(dieInTransaction(), testing::ExitedWithCode(0), "");
  // Goes to the database and not to the repository, which may answer from the list it keeps.
  EXPECT_THAT(Ids(rdb.GetDataSync<Ability>()), ElementsAre(1));
}

TEST_F(RecordStoreTest, AnOlderTableIsReadAndGainsItsMissingColumns) {
  abilities.ReplaceAll({NewAbility(1, 70)});
  // Makes the table look like one stored before the field existed. Reading it gives the field its
  // default of 0 instead of failing, and the next write adds the column, so that row 2 can be
  // found by its 80.
  rdb.Execute<Ability>("alter table CardSpecialAbilityDataRecord drop column cardDataId", {});
  EXPECT_EQ(rdb.GetDataSync<Ability>().at(0)->cardDataId, 0);
  abilities.InsertOrReplace(NewAbility(2, 80));
  EXPECT_THAT(Ids(abilities.GetListByCardDataId(80)), ElementsAre(2));
}

// The main thread keeps its connections and their statements ready; a statement stopped after its first row, as the
// check's is, must still leave the file free for another writer, and a kept read must see what that writer stored.
TEST_F(RecordStoreTest, AKeptConnectionHoldsNoLockAndSeesAnotherWriter) {
  abilities.ReplaceAll({NewAbility(1)});
  rdb.FlagDamagedFiles();
  EXPECT_THAT(Ids(rdb.GetDataSync<Ability>()), ElementsAre(1));

  SQLiteConnection other(file, SQLITE_OPEN_READWRITE);
  // No waiting for a lock: if the kept connection held one, the write below would fail at once.
  other.Execute("pragma busy_timeout = 0");
  other.RunInTransaction([&] { other.InsertOrReplace(TypeOf<Ability>(), {NewAbility(2).Get()}); });
  EXPECT_THAT(Ids(rdb.GetDataSync<Ability>()), ElementsAre(1, 2));
  rdb.FlagDamagedFiles();
  EXPECT_NO_THROW(other.RunInTransaction([&] { other.Delete(TypeOf<Ability>()); }));
  EXPECT_TRUE(rdb.GetDataSync<Ability>().empty());

  // Changes the table beneath statements that are already prepared. The next write has to notice
  // that the column is gone and add it again, or row 3 could not be found by 70.
  other.Execute("alter table CardSpecialAbilityDataRecord drop column cardDataId");
  abilities.InsertOrReplace(NewAbility(3, 70));
  EXPECT_THAT(Ids(abilities.GetListByCardDataId(70)), ElementsAre(3));
}

TEST_F(RecordStoreTest, AGarbledFileFailsTheReadAndAsksForAWipe) {
  SceneObject::Create("Player")->AddComponent<PlayerMng>();
  // The bytes lack the header of an SQLite file, so this is no database at all, unlike the empty
  // file of the first test, which reads as one without tables.
  WriteFileAtomically(file, std::string(4096, 'x'));
  EXPECT_THROW(abilities.allRecordList(), SQLiteException);
  EXPECT_TRUE(LocalSaveData<CommonFlagOption>().Value->IsErrorLocalDb);
}

// An empty file, or a sound one that holds another table, reads as no rows: for good, as no start would fetch them
// again, unless the title's check counts it as damaged.
TEST_F(RecordStoreTest, AFileWithoutItsOwnTableAsksTheTitleForAWipe) {
  SceneObject::Create("Player")->AddComponent<PlayerMng>();
  // A reference to the flag itself, so that resetting it here and setting it in the check work on
  // the same value.
  bool& isWipeDue = PlayerMng::Instance()->CommonFlagOptionLsd.Value->IsErrorLocalDb;
  for (const bool holdsAnother : {false, true}) {
    isWipeDue = false;
    WriteFileAtomically(file, "");
    // The connection is a temporary and is destroyed at the end of the statement, before the check
    // looks at the file.
    if (holdsAnother) SQLiteConnection(file, SQLITE_OPEN_READWRITE).Execute("create table Other (id integer)");
    rdb.FlagDamagedFiles();
    EXPECT_TRUE(isWipeDue) << "holds another table: " << holdsAnother;
  }
  isWipeDue = false;
  // Starts from the file that holds only the other table: storing rows must add the missing table,
  // after which the check finds nothing to flag.
  abilities.ReplaceAll({NewAbility(1)});
  rdb.FlagDamagedFiles();
  EXPECT_FALSE(isWipeDue);
}

TEST_F(RecordStoreTest, TheWorkerAnswersInOrderOnTheMainThread) {
  abilities.ReplaceAll({NewAbility(1), NewAbility(2)});
  const Lifetime here;
  std::vector<std::string> heard;
  // The task throws on the worker, so the last callback is the one to be called. It notes a
  // question mark if it hears of the error on any thread but the main one.
  SQLiteAsync::AddTaskAndWorkerThreadCallback([] { throw std::runtime_error("no"); }, {}, here.Guard([&] {
    heard.push_back(Host::IsMainThread() ? "error" : "?");
  }));
  rdb.GetDataAsync<Ability>(here.Guard([&](const SharedList<Ability>& rows) { heard.push_back(ToText(rows.size())); }),
                            {});
  // Callbacks arrive while frames run. Five frames at most, so that an answer that never comes
  // fails the comparison below instead of hanging the test.
  for (int frame = 0; frame < 5 && Host::WaitUntilIdle(10); ++frame) Host::RunFrame();
  EXPECT_THAT(heard, ElementsAre("error", "2"));
}

}  // namespace
}  // namespace Lumo
