#include "data/storage/sqlite_connection.h"

#include <sqlite3.h>

#include <cmath>
#include <unordered_map>

#include "base/format.h"
#include "base/seq.h"
#include "data/storage/table_layout.h"

namespace Lumo {
namespace {

void Check(sqlite3* database, int result) {
  if (result != SQLITE_OK) throw SQLiteException(result, sqlite3_errmsg(database));
}

std::string Quoted(const std::string& name) { return "\"" + str::Replace(name, "\"", "\"\"") + "\""; }

std::string QuotedList(const std::vector<std::string>& names) { return str::Join(seq::Select(names, Quoted), ", "); }

const char* ColumnType(const TypeInfo& type) {
  switch (type.kind) {
    case TypeKind::Float:
    case TypeKind::Double:
      return "real";
    case TypeKind::String:
      return "text";
    case TypeKind::Nullable:
      return ColumnType(type.element());
    case TypeKind::Record:
    case TypeKind::List:
    case TypeKind::Map:
      throw SQLiteException(SQLITE_MISMATCH, "A column cannot hold a value of type " + type.name);
    default:
      return "integer";
  }
}

std::string Declaration(const FieldInfo& field) { return Quoted(field.name) + " " + ColumnType(field.type()); }

// SQLite keeps no NaN and no negative zero: it stores the one as null and the other as 0.
SqlValue Real(double value) {
  if (std::isnan(value)) return {};
  return value == 0 ? 0.0 : value;
}

SqlValue ToSql(const TypeInfo& type, const void* value) {
  switch (type.kind) {
    case TypeKind::Bool:
      return int64_t{*static_cast<const bool*>(value)};
    case TypeKind::Float:
      return Real(*static_cast<const float*>(value));
    case TypeKind::Double:
      return Real(*static_cast<const double*>(value));
    case TypeKind::String:
      return *static_cast<const std::string*>(value);
    case TypeKind::DateTime:
      return static_cast<const DateTime*>(value)->Ticks();
    case TypeKind::Nullable:
      return type.count(value) ? ToSql(type.element(), type.at(value, 0)) : SqlValue();
    default:
      return type.ReadInteger(value);
  }
}

DateTime StoredDate(int64_t ticks) {
  if (ticks < 0 || ticks > DateTime::MaxValue().Ticks())
    throw SQLiteException(SQLITE_CORRUPT, "A date is out of range");
  return DateTime(ticks);
}

// Sets a field from a stored value, which `source` gives as a column of a result or as a value still in memory.
template <class Source>
void ReadValue(const Source& source, const TypeInfo& type, void* value) {
  if (source.IsNull()) return type.Zero(value);
  switch (type.kind) {
    case TypeKind::Bool:
      *static_cast<bool*>(value) = source.Integer() != 0;
      break;
    case TypeKind::Float:
      *static_cast<float*>(value) = static_cast<float>(source.Real());
      break;
    case TypeKind::Double:
      *static_cast<double*>(value) = source.Real();
      break;
    case TypeKind::String:
      *static_cast<std::string*>(value) = source.Text();
      break;
    case TypeKind::DateTime:
      *static_cast<DateTime*>(value) = StoredDate(source.Integer());
      break;
    case TypeKind::Nullable:
      ReadValue(source, type.element(), type.add(value, ""));
      break;
    default:
      type.WriteInteger(value, source.Integer());
  }
}

// A value as its column would give it back: each field's column has the affinity of that field's kind, so a value
// arrives as the kind that it was stored as.
struct StoredValue {
  const SqlValue& value;

  bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
  int64_t Integer() const { return std::get<int64_t>(value); }
  double Real() const { return std::get<double>(value); }
  const std::string& Text() const { return std::get<std::string>(value); }
};

}  // namespace

// The open file, and the statements it ran before, kept prepared: the same few statements run on each store, and
// preparing one costs more than running it.
struct SQLiteConnection::Database {
  static constexpr size_t kMostStatements = 16;

  ~Database() {
    for (const auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(handle);
  }

  // A statement that is in use is out of the cache, so a nested use of the same text prepares a second one.
  sqlite3_stmt* Take(sqlite3* database, const std::string& sql) {
    if (const auto found = statements.extract(sql)) return found.mapped();
    sqlite3_stmt* statement = nullptr;
    Check(database, sqlite3_prepare_v3(database, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr));
    return statement;
  }

  // Reset, so that it holds no lock and keeps no argument.
  void Give(std::string sql, sqlite3_stmt* statement) {
    if (!statement) return;  // a text with no statement in it
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (statements.size() < kMostStatements && !statements.contains(sql)) {
      statements.emplace(std::move(sql), statement);
    } else {
      sqlite3_finalize(statement);
    }
  }

  sqlite3* handle = nullptr;
  std::unordered_map<std::string, sqlite3_stmt*> statements;
  // The columns of each table as read at this version of the schema, which any connection's change moves on.
  int64_t schemaVersion = -1;
  std::unordered_map<std::string, std::vector<std::string>> columns;
};

namespace {

class Statement {
 public:
  Statement(SQLiteConnection::Database& owner, const std::string& sql)
      : owner(owner), sql(sql), database(owner.handle), handle(owner.Take(database, sql)) {}
  Statement(const Statement&) = delete;
  ~Statement() { owner.Give(std::move(sql), handle); }

  // Starts the statement afresh with these arguments.
  void Bind(const std::vector<SqlValue>& arguments) {
    sqlite3_reset(handle);
    int position = 0;
    for (const SqlValue& argument : arguments) Check(database, BindOne(++position, argument));
  }

  // The same with the fields of a row, as ToSql gives them, without copying a text or making a list of them.
  void BindFields(const TypeInfo& record, const void* row) {
    sqlite3_reset(handle);
    int position = 0;
    for (const FieldInfo& field : record.fields) Check(database, BindField(++position, field.type(), field.In(row)));
  }

  // True while there is a row.
  bool Step() {
    const int result = sqlite3_step(handle);
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(database, result);
    return result == SQLITE_ROW;
  }

  int64_t Integer(int column) const { return sqlite3_column_int64(handle, column); }

  std::string Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(handle, column));
    return text ? std::string(text, sqlite3_column_bytes(handle, column)) : std::string();
  }

  // A column of the present row, as ReadValue reads it.
  struct Column {
    const Statement& statement;
    int index;

    bool IsNull() const { return sqlite3_column_type(statement.handle, index) == SQLITE_NULL; }
    int64_t Integer() const { return sqlite3_column_int64(statement.handle, index); }
    double Real() const { return sqlite3_column_double(statement.handle, index); }
    std::string Text() const { return statement.Text(index); }
  };

  void Read(int column, const TypeInfo& type, void* value) const { ReadValue(Column{*this, column}, type, value); }

 private:
  int BindField(int position, const TypeInfo& type, const void* value) {
    if (type.kind == TypeKind::String) {
      const auto& text = *static_cast<const std::string*>(value);
      return sqlite3_bind_text64(handle, position, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    if (type.kind == TypeKind::Nullable && type.count(value) > 0)
      return BindField(position, type.element(), type.at(value, 0));
    return BindOne(position, ToSql(type, value));
  }

  int BindOne(int position, const SqlValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(handle, position, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(handle, position, *real);
    if (const auto* text = std::get_if<std::string>(&value)) {
      return sqlite3_bind_text64(handle, position, text->data(), text->size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
    return sqlite3_bind_null(handle, position);
  }

  SQLiteConnection::Database& owner;
  std::string sql;
  sqlite3* database;
  sqlite3_stmt* handle = nullptr;
};

}  // namespace

UnwritableDatabase::UnwritableDatabase(const std::filesystem::path& path)
    : SQLiteException(SQLITE_READONLY, path.filename().string() + " may not be written") {}

bool SQLiteException::IsMissingFile() const { return result == SQLITE_CANTOPEN; }

bool SQLiteException::IsUnusableFile() const {
  return result == SQLITE_READONLY || result == SQLITE_CORRUPT || result == SQLITE_NOTADB;
}

SQLiteConnection::SQLiteConnection(const std::filesystem::path& path, int openFlags) {
  database = std::make_shared<Database>();
  const int result = sqlite3_open_v2(path.c_str(), &database->handle, openFlags, nullptr);
  sqlite3* opened = database->handle;
  Check(opened, result);
  // The rollback journal is emptied after each commit instead of deleted: making a file anew for every transaction
  // costs more than the transaction. A file that is no database fails at its first statement, as before.
  // Commits are handed to the system without waiting for the disk: a screen change stores a dozen tables, and the
  // four or five flushes of each commit cost the frame milliseconds. A client that crashes or is killed loses nothing
  // that was committed, as the system still writes it; only a machine that loses power mid-commit can damage a file,
  // and the title's check at the next start then clears the local data, which is fetched again.
  if (openFlags & SQLITE_OPEN_READWRITE) {
    sqlite3_exec(opened, "pragma journal_mode=truncate", nullptr, nullptr, nullptr);
    sqlite3_exec(opened, "pragma synchronous=off", nullptr, nullptr, nullptr);
  }
}

bool SQLiteConnection::IsIdle() const { return sqlite3_get_autocommit(database->handle) != 0; }

void SQLiteConnection::Execute(const std::string& sql, const std::vector<SqlValue>& arguments) {
  Statement statement(*database, sql);
  statement.Bind(arguments);
  statement.Step();
}

void SQLiteConnection::RunInTransaction(const std::function<void()>& action) {
  Execute("begin immediate");
  try {
    action();
    Execute("commit");
  } catch (...) {
    sqlite3_exec(database->handle, "rollback", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<std::string> SQLiteConnection::ColumnsOf(const std::string& table) {
  Statement version(*database, "pragma schema_version");
  if (version.Step() && version.Integer(0) != database->schemaVersion) {
    database->columns.clear();
    database->schemaVersion = version.Integer(0);
  }
  if (const auto found = database->columns.find(table); found != database->columns.end()) return found->second;
  Statement statement(*database, "select name from pragma_table_info(?)");
  statement.Bind({table});
  std::vector<std::string> names;
  while (statement.Step()) names.push_back(statement.Text(0));
  database->columns[table] = names;
  return names;
}

bool SQLiteConnection::HasTable(const TypeInfo& record) { return HasTable(record.name); }

bool SQLiteConnection::HasTable(const std::string& table) { return !ColumnsOf(table).empty(); }

void SQLiteConnection::CreateTable(const TypeInfo& record) {
  const std::string table = Quoted(record.name);
  if (const auto present = ColumnsOf(record.name); !present.empty()) {
    for (const FieldInfo& field : record.fields) {
      if (!seq::Contains(present, field.name))
        Execute(Format("alter table {0} add column {1}", table, Declaration(field)));
    }
    return;
  }
  const std::vector<std::string> key = KeyColumns(record);
  std::vector<std::string> definitions = seq::Select(record.fields, Declaration);
  if (key.size() == 1) definitions.push_back(Format("primary key ({0})", QuotedList(key)));
  Execute(Format("create table {0} ({1})", table, str::Join(definitions, ", ")));
  if (key.size() > 1) Execute(Format("create unique index \"PseudoPrimaryKey\" on {0} ({1})", table, QuotedList(key)));
}

void SQLiteConnection::InsertOrReplace(const TypeInfo& record, const std::vector<const void*>& rows) {
  const auto columns = seq::Select(record.fields, std::mem_fn(&FieldInfo::name));
  const std::vector<std::string> marks(columns.size(), "?");
  Statement statement(*database, Format("insert or replace into {0} ({1}) values ({2})", Quoted(record.name),
                                        QuotedList(columns), str::Join(marks, ", ")));
  for (const void* row : rows) {
    statement.BindFields(record, row);
    statement.Step();
  }
}

void SQLiteConnection::Delete(const TypeInfo& record, const std::vector<std::string>& columns,
                              const std::vector<SqlValue>& values) {
  if (!HasTable(record)) return;
  const auto conditions = seq::Select(columns, [&](const std::string& column) {
    // SQLite would take an unknown name in quotes for a text.
    if (!record.Field(column))
      throw SQLiteException(SQLITE_ERROR, Format("{0} has no column {1}", record.name, column));
    return Format("\"{0}\" = ?", column);
  });
  const std::string filter = conditions.empty() ? "" : " where " + str::Join(conditions, " and ");
  Execute("delete from " + Quoted(record.name) + filter, values);
}

void SQLiteConnection::ReadAll(const TypeInfo& record, const std::function<void*()>& newRow) {
  const auto columns = seq::Where(ColumnsOf(record.name), [&](const std::string& name) { return record.Field(name); });
  if (columns.empty()) return;
  const auto fields = seq::Select(columns, [&](const std::string& name) { return record.Field(name); });
  Statement statement(*database, Format("select {0} from {1}", QuotedList(columns), Quoted(record.name)));
  while (statement.Step()) {
    void* row = newRow();
    for (int i = 0; i < seq::Size(fields); ++i) statement.Read(i, fields[i]->type(), fields[i]->In(row));
  }
}

void SQLiteConnection::CheckIntegrity() {
  Statement statement(*database, "pragma quick_check");
  const std::string verdict = statement.Step() ? statement.Text(0) : "";
  if (verdict != "ok") throw SQLiteException(SQLITE_CORRUPT, "database disk image is malformed: " + verdict);
}

SqlValue ColumnValue(const TypeInfo& type, const void* value) { return ToSql(type, value); }

void CopyAsStored(const TypeInfo& record, const void* from, void* to) {
  for (const FieldInfo& field : record.fields) {
    const SqlValue value = ToSql(field.type(), field.In(from));
    ReadValue(StoredValue{value}, field.type(), field.In(to));
  }
}

ReadOrder ReadOrderOf(const TypeInfo& record) {
  const std::vector<std::string> key = KeyColumns(record);
  // An index that holds every column could serve a whole read in its own order.
  const bool isAllKey = !key.empty() && std::ranges::all_of(record.fields, [&](const FieldInfo& field) {
    return seq::Contains(key, field.name);
  });
  if (isAllKey) return ReadOrder::Unknown;
  if (key.size() != 1) return ReadOrder::ByArrival;
  const FieldInfo* field = record.Field(key[0]);
  if (!field) return ReadOrder::Unknown;
  switch (field->type().kind) {
    case TypeKind::String:
      return ReadOrder::ByArrival;
    case TypeKind::Float:
    case TypeKind::Double:
    case TypeKind::Nullable:  // a null key would be given a number of SQLite's choosing
    case TypeKind::Record:
    case TypeKind::List:
    case TypeKind::Map:
      return ReadOrder::Unknown;
    default:
      return ReadOrder::ByKey;  // the one "integer primary key" is the row's own number, which a table is kept in
  }
}

}  // namespace Lumo
