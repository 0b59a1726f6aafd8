// The server's state on disk: one SQLite file of documents, each found by its owner and its name. Commits go to the
// file's write-ahead log; a thread of the store's own copies the log into the file, so that no call waits on it.
// Every commit outlives a crash of the process; one that takes money or grants what was paid for is flushed to the
// disk before it returns, and so outlives a power cut too.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct sqlite3;

namespace Lumo::Server {

class Store {
 public:
  // The length of the log, in pages, past which the writer copies it itself, once the copier's copy is done. The
  // writer begins the log again from its start only where it finds all of it copied, which a copy on another
  // connection beside commits that come without a pause never leaves it: the log would grow on.
  static constexpr int kWriterPages = 2000;

  explicit Store(const std::filesystem::path& file, int writerPages = kWriterPages);
  ~Store();

  std::optional<std::string> Read(uint32_t owner, std::string_view name) const;
  void Write(uint32_t owner, std::string_view name, std::string_view document);

  // What a commit must outlive. SQLite's `synchronous = NORMAL` in the log's mode keeps every commit through a crash
  // of the process, and one flush of the log at the commit, as `FULL` makes for each, through a power cut.
  enum class Durability { Crash, PowerCut };

  // Rolls back unless it was committed.
  class Transaction {
   public:
    explicit Transaction(Store& store);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    void Commit(Durability durability = Durability::Crash);

   private:
    Store& store;
  };

 private:
  class Checkpoints;

  void Execute(const char* sql);
  // Waits until what the log holds is on the disk.
  void FlushLog();

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> database;
  std::unique_ptr<Checkpoints> checkpoints;
};

}  // namespace Lumo::Server
