// The repositories' cache against their tables: after every write, what a repository holds is what reading its table
// again gives, whatever SQLite does to the values on the way.
#include <gmock/gmock.h>

#include <cmath>

#include "base/format.h"
#include "data/master/evolution_repositories.h"
#include "data/player/quest_repositories.h"
#include "data/player/records/quest_records.h"
#include "data/storage/rdb.h"
#include "data/storage/sqlite_connection.h"
#include "data/storage/sqlite_repository.h"
#include "engine/scene/host.h"
#include "resource/download/resource_entry_manager.h"
#include "tests/support/local_data.h"

namespace Lumo {
namespace {

using Ability = CardSpecialAbilityDataRecord;

// A table without a key, with the values that SQLite changes on the way.
struct Reading : RecordBase {
  int32_t id = 0;
  float rate = 0;
  std::optional<double> level;
  std::string text;
  DateTime at;
};
// Cells walks this field list, so a field left out here would go uncompared.
LUMO_RECORD(Reading, RecordBase, id, rate, level, text, at);
LUMO_RECORD_TYPE(Reading);

class ReadingRepository : public ModelRepositoryBase<ReadingRepository, Reading> {};

// Turns each row into its column values, so that rows are compared as the table would store them
// and not by the identity or the raw floats of the records.
template <class Record>
std::vector<std::vector<SqlValue>> Cells(const SharedList<Record>& rows) {
  return seq::Select(rows, [](const Shared<Record>& row) {
    return seq::Select(TypeOf<Record>().fields,
                       [&](const FieldInfo& field) { return ColumnValue(field.type(), field.In(row.Get())); });
  });
}

// After each write the repository holds what reading its table again gives, in the same order, while rows that no
// write touched stay the rows that were read.
template <class Repository, class Record = typename Repository::Record>
void ExpectWritesFollowed(const std::vector<SharedList<Record>>& writes) {
  Repository& repository = *Repository::Instance();
  const auto isRead = [&] {
    EXPECT_EQ(Cells<Record>(repository.allRecordList()), Cells(Rdb::Instance()->GetDataSync<Record>()));
  };
  // Starts from an empty table, so the rows seen later come from the writes given.
  repository.ReplaceAll({});
  for (const SharedList<Record>& rows : writes) {
    // This copy shares ownership of the old rows and keeps them alive, so an equal address below
    // means the same row and not memory used again.
    const SharedList<Record> held = repository.allRecordList();
    repository.InsertOrReplaceByList(rows);
    SCOPED_TRACE(Format("{0} after {1} rows", TypeOf<Record>().name, rows.size()));
    isRead();
    const auto isKept = [&](const Shared<Record>& row) {
      return seq::Any(held, [&](const auto& old) { return old.Get() == row.Get(); });
    };
    // Fewer rows written than held means that at least one old row was untouched and must still be
    // the same object. The one-row ability write reaches this check; a write as large as the table
    // skips it, since it may replace everything.
    if (held.size() > rows.size()) EXPECT_TRUE(seq::Any(repository.allRecordList(), isKept));
  }
  // Names the same row twice in one replacement, with another between, to check that duplicates
  // end up as they do in the table.
  repository.ReplaceAll({writes.back().front(), writes.front().back(), writes.back().front()});
  isRead();
}

class CachedTables : public testing::Test {
 protected:
  // Runs before the members are destroyed, so the host shuts down while data still exists.
  void TearDown() override { Host::Shutdown(); }

  LocalData data;
};

TEST_F(CachedTables, AfterAWriteTheCachedTableReadsAsTheFileDoes) {
  const auto ability = [](int64_t id, int64_t cardDataId = 0) {
    return MakeShared<Ability>(Ability{.cardSpecialAbilityDataId = id, .cardDataId = cardDataId});
  };
  // The ids arrive out of order and one is negative. The second write has a null and the id 3
  // twice with different contents, and the third overwrites id 5 from the first.
  ExpectWritesFollowed<CardSpecialAbilityDataModelRepository>(
      {{ability(5), ability(-2)}, {ability(3, 1), nullptr, ability(9), ability(3, 2)}, {ability(5, 7)}});

  const auto progress = [](int stage, int clears) {
    return MakeShared<QuestProgressDataRecord>(QuestProgressDataRecord{.questSceneMstId = stage, .clearCount = clears});
  };
  // Stage 102 is updated from one clear to two, and 103 comes twice within a single write.
  ExpectWritesFollowed<QuestProgressDataModelRepository>(
      {{progress(102, 1), progress(101, 1)}, {progress(102, 2), progress(103, 1), progress(103, 2)}});

  const auto resource = [](const std::string& path, int64_t size) {
    auto row = MakeShared<StoredResourceRecord>();
    row->path = path;
    row->fileSize = size;
    return row;
  };
  // The same cases with a text key: "b" is written before "a" and then changes its size.
  ExpectWritesFollowed<StoredResourceModelRepository>(
      {{resource("b", 1), resource("a", 1)}, {resource("b", 2), resource("c", 1)}});

  const auto reading = [](int id, float rate, std::optional<double> level) {
    return MakeShared<Reading>(Reading{.id = id,
                                       .rate = rate,
                                       .level = level,
                                       .text = std::string("a\0b", 3),
                                       .at = DateTime(2026, 1, 2, 3, 4, 5, DateTimeKind::Utc)});
  };
  // NaN, negative zero and an empty level are values that may not come back as they went in:
  // SQLite, for one, stores NaN as NULL. The id 1 repeats on purpose, as nothing here makes it
  // unique.
  ExpectWritesFollowed<ReadingRepository>({{reading(1, -0.f, std::nan("")), reading(1, 0.5f, std::nullopt)},
                                           {reading(2, std::nanf(""), -0.0), reading(1, 2, 3)}});
}

}  // namespace
}  // namespace Lumo
