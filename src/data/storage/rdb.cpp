/*
 * Moves records between memory and SQLite databases, with one database file per record type.
 * Writes of rows end in WriteRows, and deletes in ChangeIfStored, which skips a table that has no
 * file. Both count the write by record name before they touch the file, and repositories compare
 * that count, along with the count of failed stores, to decide whether a cached list may follow a
 * write or must be read again. Register and Replace absorb failures in Store, while Insert and the
 * keyed deletes let most errors reach the caller. A file found unusable by Read or by the damage
 * check raises a saved flag.
 */
#include "data/storage/rdb.h"

#include <sqlite3.h>

#include <mutex>
#include <unordered_map>

#include "base/files.h"
#include "core/debug.h"
#include "core/localize/localize_manager.h"
#include "core/save/player_mng.h"
#include "data/storage/no_room_notice.h"
#include "data/storage/sqlite_async.h"
#include "data/storage/sqlite_repository.h"
#include "data/storage/table_layout.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/folders.h"

namespace Lumo {
namespace {

const TypeInfo& ItemType(const TypeInfo& listType) {
  const TypeInfo& element = listType.element();
  return element.kind == TypeKind::Nullable ? element.element() : element;
}

// The pointers lead into the list itself, so the list must outlive them and stay unchanged. Null
// items are dropped: a list of a row, a null and a row gives two pointers.
std::vector<const void*> RowsOf(const TypeInfo& listType, const void* list) {
  const TypeInfo& element = listType.element();
  std::vector<const void*> rows;
  for (size_t i = 0; i < listType.count(list); ++i) {
    const void* item = listType.at(list, i);
    if (element.kind != TypeKind::Nullable) {
      rows.push_back(item);
    } else if (element.count(item) > 0) {
      rows.push_back(element.at(item, 0));
    }
  }
  return rows;
}

// The writes begun on each table in this run, by record name, as the tables' files are named.
struct WriteCounts {
  std::mutex lock;
  std::unordered_map<std::string, uint64_t> byRecord;
};

WriteCounts& Writes() {
  static auto& counts = *new WriteCounts();  // outlives the singletons that write at exit
  return counts;
}

void CountWrite(const TypeInfo& record) {
  const std::lock_guard locked(Writes().lock);
  ++Writes().byRecord[record.name];
}

void ReadRows(const TypeInfo& listType, void* list) {
  const TypeInfo& record = ItemType(listType);
  try {
    SQLiteRepository::DirectOpenForRead(DatabasePath(record)).ReadAll(record, [&] {
      return listType.element().add(listType.add(list, ""), "");
    });
  } catch (const SQLiteException& error) {
    // A table that was never written has no file and reads as no rows.
    if (!error.IsMissingFile()) throw;
  }
}

void WriteRows(const TypeInfo& record, const std::vector<const void*>& rows, bool emptyFirst) {
  // Counted before the file is opened, so a write that fails still moves the count. A repository
  // that saw 4 follows its own write only if the count is then exactly 5; at 6 something else
  // wrote too, and it reads the table again.
  CountWrite(record);
  auto connection = SQLiteRepository::Create(DatabasePath(record), StorageUsage::ForWrite).SQLiteOpenForWrite();
  // Emptying and filling share one transaction, so a failed insert does not leave a replaced table
  // empty.
  connection.RunInTransaction([&] {
    connection.CreateTable(record);
    if (emptyFirst) connection.Delete(record);
    connection.InsertOrReplace(record, rows);
  });
}

// A database that may not be written has been named on the title: a change to it is left undone without a word, so
// that the calls that change it at every step do not fail at every step. Reads of it go on as before.
template <class Write>
void UnlessUnwritable(Write write) {
  try {
    write();
  } catch (const UnwritableDatabase&) {
  }
}

void ChangeIfStored(const TypeInfo& record, const std::function<void(SQLiteConnection&)>& change) {
  CountWrite(record);
  if (KindAt(DatabasePath(record)) == PathKind::Missing) return;
  UnlessUnwritable([&] {
    auto connection = SQLiteRepository::DirectOpenForWrite(DatabasePath(record));
    connection.RunInTransaction([&] { change(connection); });
  });
}

// Has the title wipe the local data at the next start.
void FlagIfUnusable(const SQLiteException& error) {
  if (error.IsUnusableFile()) Rdb::FlagLostFile();
}

[[noreturn]] void Refuse(const char* reason) { throw std::invalid_argument(Localize(reason)); }

}  // namespace

bool Rdb::IsRowType(const TypeInfo& type) {
  // Types are compared by address. A row type derives directly from RecordBase, or has RowFields
  // exactly two steps up.
  return type.base == &TypeOf<RecordBase>() || (type.base && type.base->base == &TypeOf<RowFields>());
}

uint64_t Rdb::WriteCount(const TypeInfo& record) {
  const std::lock_guard locked(Writes().lock);
  const auto found = Writes().byRecord.find(record.name);
  return found == Writes().byRecord.end() ? 0 : found->second;
}

// Walks an object down to the rows in it. The row test comes first because a row has fields too
// and would otherwise be taken apart instead of stored. An object with a list of three rows and
// one nullable row that is set makes two Store calls, each with its own transaction, so one can
// fail while the other is kept.
void Rdb::Register(const TypeInfo& type, const void* object) {
  if (IsRowType(type)) {
    Store(type, {object}, false);
  } else if (type.kind == TypeKind::List && IsRowType(ItemType(type))) {
    Store(ItemType(type), RowsOf(type, object), false);
  } else if (type.kind == TypeKind::List || type.kind == TypeKind::Nullable) {
    for (size_t i = 0; i < type.count(object); ++i) Register(type.element(), type.at(object, i));
  } else {
    for (const FieldInfo& field : type.fields) Register(field.type(), field.In(object));
  }
}

// An empty list empties the table here, whereas Register with an empty list removes nothing.
void Rdb::Replace(const TypeInfo& listType, const void* list) {
  Store(ItemType(listType), RowsOf(listType, list), true);
}

// Exceptions stop here, so a caller learns of a failure only by comparing FailedStoreCount before
// and after.
void Rdb::Store(const TypeInfo& record, const std::vector<const void*>& rows, bool emptyFirst) {
  try {
    WriteRows(record, rows, emptyFirst);
  } catch (const UnwritableDatabase&) {
    ++failedStores[record.name];
  } catch (const std::exception& error) {
    ++failedStores[record.name];
    if (IsNoRoom(error)) return NoRoomNotice::AfterFailedStore();
    Debug::LogError(error.what());
  }
}

void Rdb::FlagDamagedFiles() {
  // Taken ahead of the test, since the short-circuit of || could otherwise skip the call.
  const bool isFolderRemade = Folders::TakePersistentRemade();
  if (SQLiteRepository::TakeLostFileOffMainThread() || isFolderRemade) FlagLostFile();
  std::error_code ignored;
  for (const auto& entry : std::filesystem::directory_iterator(Folders::Persistent(), ignored)) {
    if (entry.path().extension() != ".db") continue;
    if (KindAt(entry.path()) == PathKind::File && !SQLiteRepository::MayWrite(entry.path()))
      FileNotices::AddUnwritable(entry.path());
    // The handler sits inside the loop, so one damaged file does not keep the rest from being
    // checked.
    try {
      auto database = SQLiteRepository::DirectOpenForRead(entry.path());
      database.CheckIntegrity();
      // A sound file without its own table, such as another table's file or an empty one, would read as no rows for
      // good, and nothing would fetch them again.
      if (!database.HasTable(TableOfDatabase(entry.path())))
        throw SQLiteException(SQLITE_NOTADB, "The file holds no table " + TableOfDatabase(entry.path()));
    } catch (const SQLiteException& error) {
      if (!error.IsUnusableFile()) continue;  // busy with a write of the worker, say, which is no damage
      Debug::LogErrorFormat("{0}: {1}", entry.path().filename().string(), error.what());
      FlagIfUnusable(error);
    }
  }
}

void Rdb::FlagLostFile() {
  auto& flags = PlayerMng::Instance()->CommonFlagOptionLsd;
  // Set in memory before saving, so the flag holds for this run even if Save throws.
  flags.Value->IsErrorLocalDb = true;
  flags.Save();
}

int Rdb::FailedStoreCount(const std::string& recordName) const {
  const auto found = failedStores.find(recordName);
  return found == failedStores.end() ? 0 : found->second;
}

void Rdb::Read(const TypeInfo& listType, void* list) {
  try {
    ReadRows(listType, list);
  } catch (const SQLiteException& error) {
    FlagIfUnusable(error);
    throw;
  }
}

void Rdb::ReadAsync(const TypeInfo& listType, std::shared_ptr<void> list, Callback<void()> onRead,
                    Callback<void(std::exception_ptr)> onError) {
  const auto read = [type = &listType, list] {
    try {
      ReadRows(*type, list.get());
    } catch (const SQLiteException& error) {
      Debug::LogError(error.what());
      // Drops rows read before the error, so that a partly read table is not passed on as whole.
      type->clear(list.get());
    }
  };
  SQLiteAsync::AddTaskAndMainThreadCallback(read, onRead, onError);
}

void Rdb::Insert(const TypeInfo& record, const void* row) {
  if (!row) Refuse("オブジェクトがありません。");
  UnlessUnwritable([&] { WriteRows(record, {row}, false); });
}

void Rdb::DeleteKeys(const TypeInfo& record, const std::vector<SqlValue>& primaryKeys) {
  // Tested before anything is counted or opened, so a null among the keys deletes none of them.
  if (seq::Contains(primaryKeys, SqlValue())) Refuse("PKを設定してください。");
  ChangeIfStored(record, [&](SQLiteConnection& connection) {
    const std::vector<std::string> key = KeyColumns(record);
    // Each value fills one column, so a key of several columns is refused just as a missing one
    // is.
    if (key.size() != 1) throw std::invalid_argument(record.name + " has no primary key");
    for (const SqlValue& value : primaryKeys) connection.Delete(record, key, {value});
  });
}

void Rdb::DeleteKeyList(const TypeInfo& record, const std::optional<std::vector<SqlValue>>& primaryKeys) {
  if (!primaryKeys) Refuse("pkリストを設定してください。");
  DeleteKeys(record, *primaryKeys);
}

void Rdb::DeleteWhere(const TypeInfo& record, const std::vector<Condition>& conditions) {
  // A delete without conditions would empty the table, as DeleteAllRows does on purpose.
  if (conditions.empty()) Refuse("条件が設定されていないため削除できませんでした。");
  ChangeIfStored(record, [&](SQLiteConnection& connection) {
    connection.Delete(record, seq::Select(conditions, std::mem_fn(&Condition::column)),
                      seq::Select(conditions, std::mem_fn(&Condition::value)));
  });
}

void Rdb::DeleteAllRows(const TypeInfo& record) {
  try {
    ChangeIfStored(record, [&](SQLiteConnection& connection) { connection.Delete(record); });
  } catch (const SQLiteException&) {
    // The next read reports a damaged file.
  }
}

void Rdb::ExecuteOn(const TypeInfo& record, const std::string& query, const std::vector<SqlValue>& arguments) {
  // Any statement counts as a write, whatever it does, so a list cached earlier is not taken as
  // current by the repository's next write.
  CountWrite(record);
  UnlessUnwritable([&] { SQLiteRepository::DirectOpenForWrite(DatabasePath(record)).Execute(query, arguments); });
}

}  // namespace Lumo
