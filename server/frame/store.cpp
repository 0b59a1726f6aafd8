#include "server/frame/store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace Lumo::Server {
namespace {

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

[[noreturn]] void Fail(sqlite3* database) {
  throw std::runtime_error(std::string("server database: ") + sqlite3_errmsg(database));
}

// The statement's first two parameters are a document's key.
Statement Prepare(sqlite3* database, const char* sql, uint32_t owner, std::string_view name) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) Fail(database);
  sqlite3_bind_int64(statement, 1, owner);
  sqlite3_bind_text(statement, 2, name.data(), static_cast<int>(name.size()), SQLITE_STATIC);
  return {statement, sqlite3_finalize};
}

}  // namespace

Store::Store(const std::filesystem::path& file) : database(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  database.reset(opened);
  if (result != SQLITE_OK) Fail(opened);
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS documents (owner INTEGER, name TEXT, body BLOB, PRIMARY KEY (owner, name))");
}

std::optional<std::string> Store::Read(uint32_t owner, std::string_view name) const {
  const auto query = Prepare(database.get(), "SELECT body FROM documents WHERE owner = ? AND name = ?", owner, name);
  const int result = sqlite3_step(query.get());
  if (result == SQLITE_DONE) return std::nullopt;
  if (result != SQLITE_ROW) Fail(database.get());
  const auto* bytes = static_cast<const char*>(sqlite3_column_blob(query.get(), 0));
  return std::string(bytes, bytes + sqlite3_column_bytes(query.get(), 0));
}

void Store::Write(uint32_t owner, std::string_view name, std::string_view document) {
  const auto insert = Prepare(database.get(), "INSERT OR REPLACE INTO documents VALUES (?, ?, ?)", owner, name);
  sqlite3_bind_blob64(insert.get(), 3, document.data(), document.size(), SQLITE_STATIC);
  if (sqlite3_step(insert.get()) != SQLITE_DONE) Fail(database.get());
}

void Store::Execute(const char* sql) {
  if (sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database.get());
}

Store::Transaction::Transaction(Store& owner) : store(owner) { store.Execute("BEGIN IMMEDIATE"); }

Store::Transaction::~Transaction() {
  sqlite3* database = store.database.get();
  if (!sqlite3_get_autocommit(database)) sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Store::Transaction::Commit() { store.Execute("COMMIT"); }

}  // namespace Lumo::Server
