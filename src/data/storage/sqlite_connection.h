// A connection to one database file, and the mapping between a record type and its table: one column per field, with
// date-times as ticks. Every failure throws SQLiteException.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/record.h"
#include "data/storage/sql_value.h"

struct sqlite3;

namespace Lumo {

struct SQLiteException : std::runtime_error {
  SQLiteException(int result, const std::string& message) : runtime_error(message), result(result) {}

  bool IsMissingFile() const;
  // Read-only, corrupt or no database at all: nothing but removing the file helps.
  bool IsUnusableFile() const;

  int result;
};

// A database that this account may not write, refused before SQLite tries: the title names it, and the writes of the
// run leave it as it is.
struct UnwritableDatabase : SQLiteException {
  explicit UnwritableDatabase(const std::filesystem::path& path);
};

class SQLiteConnection {
 public:
  SQLiteConnection(const std::filesystem::path& path, int openFlags);
  // Another user of a connection that is open already.
  SQLiteConnection(const SQLiteConnection&) = default;
  SQLiteConnection& operator=(const SQLiteConnection&) = default;

  // Outside a transaction, as every statement here leaves it unless a rollback failed.
  bool IsIdle() const;

  void Execute(const std::string& sql, const std::vector<SqlValue>& arguments = {});
  // Commits when `action` returns, rolls back when it throws.
  void RunInTransaction(const std::function<void()>& action);

  bool HasTable(const TypeInfo& record);
  bool HasTable(const std::string& table);
  // Creates the table, or adds the columns that it lacks. Nothing is ever dropped.
  void CreateTable(const TypeInfo& record);
  void InsertOrReplace(const TypeInfo& record, const std::vector<const void*>& rows);
  // Deletes the rows whose columns hold the values; all rows when no column is named.
  void Delete(const TypeInfo& record, const std::vector<std::string>& columns = {},
              const std::vector<SqlValue>& values = {});
  // Fills the record that `newRow` gives for each row. A file that lacks the table has no rows.
  void ReadAll(const TypeInfo& record, const std::function<void*()>& newRow);
  // Reads every page: a file cut short or overwritten throws here, though its first table may still read.
  void CheckIntegrity();

  // The open file, which copies share.
  struct Database;

 private:
  std::vector<std::string> ColumnsOf(const std::string& table);

  std::shared_ptr<Database> database;
};

// A field's value as its column holds it.
SqlValue ColumnValue(const TypeInfo& type, const void* value);

// Sets the fields of `to` as reading `from` back from its table would: no NaN, no negative zero, no date-time kind.
void CopyAsStored(const TypeInfo& record, const void* from, void* to);

// The order in which ReadAll gives a table's rows. Most tables keep the order in which rows arrived, a replaced row
// arriving anew; a table whose one key is a whole number is kept in the order of that key.
enum class ReadOrder { ByKey, ByArrival, Unknown };
ReadOrder ReadOrderOf(const TypeInfo& record);

}  // namespace Lumo
