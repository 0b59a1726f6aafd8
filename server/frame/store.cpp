#include "server/frame/store.h"

#include <sqlite3.h>

#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>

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

// The log's length, in pages, from which it is copied into the file: SQLite's own default.
constexpr int kCheckpointPages = 1000;

sqlite3* Open(const std::filesystem::path& file) {
  sqlite3* opened = nullptr;
  if (sqlite3_open(file.c_str(), &opened) != SQLITE_OK) {
    const std::string reason = std::string("server database: ") + sqlite3_errmsg(opened);
    sqlite3_close(opened);
    throw std::runtime_error(reason);
  }
  return opened;
}

// A connection that has never read the file does not know it to be in the log's mode, and SQLite (3.40) takes its
// checkpoint as nothing to do: the log was never copied while the server ran, and grew by some 40 KB a call.
sqlite3* OpenRead(const std::filesystem::path& file) {
  sqlite3* opened = Open(file);
  if (sqlite3_exec(opened, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr) != SQLITE_OK) {
    const std::string reason = std::string("server database: ") + sqlite3_errmsg(opened);
    sqlite3_close(opened);
    throw std::runtime_error(reason);
  }
  return opened;
}

}  // namespace

// Copies the log into the file on a connection and a thread of its own once a commit has made it long. Done in the
// commit, as SQLite does by itself, the copy and the file's flush held every other call for up to 35 ms. A passive
// copy never waits for the writer, nor the writer for it.
class Store::Checkpoints {
 public:
  Checkpoints(const std::filesystem::path& file, int writerPages)
      : writerPages(writerPages), database(OpenRead(file), sqlite3_close), thread([this] { Run(); }) {}

  ~Checkpoints() {
    {
      const std::lock_guard lock(mutex);
      isStopping = true;
    }
    wake.notify_one();
    thread.join();
  }

  // Where commits have come faster than the copier copies, or without a pause, the writer copies the log itself, once
  // the copier's copy is done: no commit comes meanwhile, so that its next begins the log again from its start.
  static int AfterCommit(void* copier, sqlite3* writer, const char*, int pages) {
    auto& checkpoints = *static_cast<Checkpoints*>(copier);
    if (pages >= checkpoints.writerPages) {
      // After the copier's copy, which would take the copy's lock from it.
      const std::lock_guard lock(checkpoints.copying);
      sqlite3_wal_checkpoint_v2(writer, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    } else if (pages >= kCheckpointPages) {
      checkpoints.Ask();
    }
    return SQLITE_OK;
  }

 private:
  void Ask() {
    {
      const std::lock_guard lock(mutex);
      isAsked = true;
    }
    wake.notify_one();
  }

  void Run() {
    std::unique_lock lock(mutex);
    while (true) {
      wake.wait(lock, [&] { return isAsked || isStopping; });
      if (isStopping) return;
      isAsked = false;
      lock.unlock();
      {
        const std::lock_guard copy(copying);
        sqlite3_wal_checkpoint_v2(database.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
      }
      lock.lock();
    }
  }

  const int writerPages;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  std::mutex mutex;  // guards the two below
  bool isAsked = false;
  bool isStopping = false;
  std::condition_variable wake;
  std::mutex copying;  // held by the one who copies
  std::thread thread;  // last, so that it starts once the rest is made
};

Store::Store(const std::filesystem::path& file, int writerPages) : database(Open(file), sqlite3_close) {
  Execute(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS documents (owner INTEGER, name TEXT, body BLOB, PRIMARY KEY (owner, name))");
  checkpoints = std::make_unique<Checkpoints>(file, writerPages);
  // In the place of SQLite's own checkpoints in the commit.
  sqlite3_wal_hook(database.get(), &Checkpoints::AfterCommit, checkpoints.get());
}

// The copier stops before the file is closed, which copies what is left of the log.
Store::~Store() {
  sqlite3_wal_hook(database.get(), nullptr, nullptr);
  checkpoints.reset();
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

// Only the one writer begins the log again, and only as its next transaction begins, so that the flush after the
// commit covers what the commit wrote, as the flush within it would under `synchronous = FULL`.
void Store::Transaction::Commit(Durability durability) {
  store.Execute("COMMIT");
  if (durability == Durability::PowerCut) store.FlushLog();
}

void Store::FlushLog() {
  sqlite3_file* log = nullptr;
  if (sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log) != SQLITE_OK || !log ||
      !log->pMethods)
    throw std::runtime_error("server database: the log cannot be flushed");
  if (log->pMethods->xSync(log, SQLITE_SYNC_NORMAL) != SQLITE_OK) Fail(database.get());
}

}  // namespace Lumo::Server
