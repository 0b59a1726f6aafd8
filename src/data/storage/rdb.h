// The player's records on disk: one SQLite file per record type, directly in the persistent folder. Every operation
// runs on its own, though the main thread keeps the connections that it opened last. A table that was never stored
// reads as empty, and deleting from it does nothing.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "base/callback.h"
#include "base/record.h"
#include "base/seq.h"
#include "core/telmo_singleton.h"
#include "data/storage/sql_value.h"

namespace Lumo {

class Rdb : public TelmoSingleton<Rdb> {
 public:
  struct AnyRow {
    bool operator()(const RecordBase&) const { return true; }
  };
  struct Condition {
    std::string column;
    SqlValue value;
  };

  // Stores every row found in `object`: a row, a list of rows, or a response that holds those. Each list is one
  // transaction. A failure is logged and counted, never thrown.
  template <class T>
  void RegistrationDataAtLocalDB(const T& object) {
    Register(TypeOf<T>(), &object);
  }

  template <class Record, class Test = AnyRow>
  SharedList<Record> GetDataSync(Test test = {}) {
    SharedList<Record> rows;
    Read(TypeOf<SharedList<Record>>(), &rows);
    return seq::Where(rows, [&](const Shared<Record>& row) { return test(*row); });
  }

  template <class Record, class Test = AnyRow>
  int64_t GetCountSync(Test test = {}) {
    return static_cast<int64_t>(GetDataSync<Record>(test).size());
  }

  // Reads on the database worker and calls back on the main thread. A database error gives an empty list.
  template <class Record, class Test = AnyRow>
  void GetDataAsync(Callback<void(const SharedList<Record>&)> onSuccess, Callback<void(std::exception_ptr)> onError,
                    Test test = {}) {
    const auto rows = std::make_shared<SharedList<Record>>();
    const auto deliver = [=] { onSuccess(seq::Where(*rows, [&](const Shared<Record>& row) { return test(*row); })); };
    ReadAsync(TypeOf<SharedList<Record>>(), rows, Unowned(deliver), onError);
  }

  // The operations from here to Execute throw when they fail, except DeleteAll, and except on a database that may not
  // be written, which the title names and which they leave as it is.
  template <class Record>
  void LocalInsertData(const Shared<Record>& record) {
    Insert(TypeOf<Record>(), record.Get());
  }
  template <class Record>
  void Delete(const SqlValue& primaryKey) {
    DeleteKeys(TypeOf<Record>(), {primaryKey});
  }
  template <class Record>
  void DeleteList(const std::optional<std::vector<SqlValue>>& primaryKeys) {
    DeleteKeyList(TypeOf<Record>(), primaryKeys);
  }
  template <class Record>
  void Delete(const std::vector<Condition>& conditions) {
    DeleteWhere(TypeOf<Record>(), conditions);
  }
  template <class Record>
  void DeleteAll() {
    DeleteAllRows(TypeOf<Record>());
  }
  template <class Record>
  void Execute(const std::string& query, const std::vector<SqlValue>& arguments) {
    ExecuteOn(TypeOf<Record>(), query, arguments);
  }

  // The same by run-time type. A `list` is a list of rows of one record type.
  void Register(const TypeInfo& type, const void* object);
  void Replace(const TypeInfo& listType, const void* list);  // empties and refills in one transaction
  void Read(const TypeInfo& listType, void* list);
  void DeleteKeys(const TypeInfo& record, const std::vector<SqlValue>& primaryKeys);
  void DeleteAllRows(const TypeInfo& record);

  // Checks every stored file, and has the title wipe the local data when one is damaged: nothing else would notice
  // before a screen reads that table, and the stores into it would fail meanwhile. One that may not be written is
  // named on the title.
  void FlagDamagedFiles();
  // A stored file was lost, as when a folder stood in its place: its rows must be fetched again.
  static void FlagLostFile();

  // How many stores of a record type have failed in this run.
  int FailedStoreCount(const std::string& recordName) const;

  // A class derived from a row type, as battle data is, is not a row type itself, and Register stores its fields; one
  // that stands on a block of fields that several rows share is.
  static bool IsRowType(const TypeInfo& type);
  // How many writes to a record type's table this run has begun, whether they failed or not: a copy of the table that
  // has seen them all holds what the file holds.
  static uint64_t WriteCount(const TypeInfo& record);

 private:
  void Store(const TypeInfo& record, const std::vector<const void*>& rows, bool emptyFirst);
  void ReadAsync(const TypeInfo& listType, std::shared_ptr<void> list, Callback<void()> onRead,
                 Callback<void(std::exception_ptr)> onError);
  void Insert(const TypeInfo& record, const void* row);
  void DeleteKeyList(const TypeInfo& record, const std::optional<std::vector<SqlValue>>& primaryKeys);
  void DeleteWhere(const TypeInfo& record, const std::vector<Condition>& conditions);
  void ExecuteOn(const TypeInfo& record, const std::string& query, const std::vector<SqlValue>& arguments);

  std::map<std::string, int> failedStores;
};

}  // namespace Lumo
