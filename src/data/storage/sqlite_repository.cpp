#include "data/storage/sqlite_repository.h"

#include <sys/stat.h>

#include <atomic>

#include "base/files.h"
#include "core/container.h"
#include "data/storage/rdb.h"
#include "data/storage/sqlite_config.h"
#include "engine/scene/host.h"
#include "engine/storage/file_notices.h"
#include "engine/storage/folders.h"

namespace Lumo {
namespace {

namespace fs = std::filesystem;

fs::filesystem_error NotFound(const fs::path& path) {
  return {"No database", path, std::make_error_code(std::errc::no_such_file_or_directory)};
}

int ReadFlags() { return DefaultContainer::Resolve<ISQLiteConfig>()->OpenFlagsForRead(); }
int WriteFlags() { return DefaultContainer::Resolve<ISQLiteConfig>()->OpenFlagsForReadWrite(); }

// Opening a file and reading its schema cost more than the statements that a store or a read runs on it, and a screen
// change stores and reads a dozen tables, each in a file of its own. So the main thread keeps the files that it used
// last open, for reading and writing: the connections to one file share one cache, which a read-only connection that
// opened it first would keep read-only for the writes too. A connection holds its file open, so a file that was removed
// or replaced since has another identity, and is opened afresh. A file that is not there is opened as before, which a
// read reports and a write creates.
class OpenConnections {
 public:
  static SQLiteConnection Open(const fs::path& path, bool forWrite) {
    if (!Host::IsMainThread()) return {path, forWrite ? WriteFlags() : ReadFlags()};
    static OpenConnections* connections = new OpenConnections;
    return connections->Find(path, forWrite);
  }

 private:
  static constexpr size_t kMostEntries = 32;

  struct Entry {
    fs::path path;
    struct stat identity;
    SQLiteConnection connection;
  };

  SQLiteConnection Find(const fs::path& path, bool forWrite) {
    struct stat identity = {};
    const bool exists = stat(path.c_str(), &identity) == 0;
    const auto isSame = [&](const Entry& entry) {
      return exists && entry.identity.st_dev == identity.st_dev && entry.identity.st_ino == identity.st_ino &&
             entry.connection.IsIdle();
    };
    // The paths are made alike each time: their texts compare far faster than their parts.
    const auto isPath = [&](const Entry& entry) { return entry.path.native() == path.native(); };
    std::erase_if(entries, [&](const Entry& entry) { return isPath(entry) && !isSame(entry); });
    const auto found = std::ranges::find_if(entries, isPath);
    if (found != entries.end()) return found->connection;
    if (!exists && !forWrite) return {path, ReadFlags()};
    SQLiteConnection connection(path, WriteFlags());
    if (stat(path.c_str(), &identity) != 0) return connection;
    if (entries.size() == kMostEntries) entries.erase(entries.begin());
    entries.push_back({path, identity, connection});
    return connection;
  }

  std::vector<Entry> entries;
};

// A folder in a database's place, or in its journal's, would refuse every statement: it goes, and the rows that the
// file held are fetched again.
std::atomic<bool> lostOffMainThread = false;

void ClearPlaceOfDatabase(const fs::path& path) {
  if (ClearPlaceOfFile(path)) Host::IsMainThread() ? Rdb::FlagLostFile() : lostOffMainThread.store(true);
  ClearPlaceOfFile(path.string() + "-journal");
}

}  // namespace

SQLiteConnection SQLiteStorage::SQLiteOpenForRead() const {
  return SQLiteRepository::DirectOpenForRead(RealStoragePath);
}

SQLiteConnection SQLiteStorage::SQLiteOpenForWrite() const {
  return SQLiteRepository::DirectOpenForWrite(RealStoragePath);
}

// A write changes the file, and its journal beside it, which it makes when it is missing.
bool SQLiteRepository::MayWrite(const fs::path& storagePath) {
  return Lumo::MayWrite(storagePath) && Lumo::MayWrite(storagePath.string() + "-journal");
}

bool SQLiteRepository::TakeLostFileOffMainThread() { return lostOffMainThread.exchange(false); }

SQLiteConnection SQLiteRepository::DirectOpenForRead(const fs::path& storagePath) {
  ClearPlaceOfDatabase(storagePath);
  // A write that was killed leaves a journal, and only a connection that may write can roll it back. A finished write
  // leaves it empty.
  std::error_code noJournal;
  if (fs::file_size(storagePath.string() + "-journal", noJournal) > 0 && !noJournal && fs::exists(storagePath) &&
      SQLiteRepository::MayWrite(storagePath))
    return DirectOpenForWrite(storagePath);
  return OpenConnections::Open(storagePath, false);
}

SQLiteConnection SQLiteRepository::DirectOpenForWrite(const fs::path& storagePath) {
  ClearPlaceOfDatabase(storagePath);
  MakeFolders(storagePath.parent_path());
  // SQLite would open such a file for reading alone, and fail each write on it.
  if (!SQLiteRepository::MayWrite(storagePath)) {
    FileNotices::AddUnwritable(storagePath);
    throw UnwritableDatabase(storagePath);
  }
  return OpenConnections::Open(storagePath, true);
}

SQLiteStorage SQLiteRepository::Create(const fs::path& sourceStoragePath, StorageUsage usage) {
  const fs::path insidePackage = sourceStoragePath.lexically_relative(Folders::Packaged());
  if (insidePackage.empty() || *insidePackage.begin() == "..") {
    if (usage != StorageUsage::ForWrite && KindAt(sourceStoragePath) == PathKind::Missing)
      throw NotFound(sourceStoragePath);
    return {sourceStoragePath, sourceStoragePath};
  }
  const fs::path copy = Folders::Persistent() / insidePackage;
  if (KindAt(copy) == PathKind::Missing) {
    const auto content = ReadFile(sourceStoragePath);
    if (!content) throw NotFound(sourceStoragePath);
    WriteFileAtomically(copy, *content);
  }
  return {sourceStoragePath, copy};
}

void SQLiteRepository::Create(const fs::path& sourceStoragePath, StorageUsage usage,
                              const Callback<void(const SQLiteStorage&)>& onFound,
                              const Callback<void(std::exception_ptr)>& onError) {
  SQLiteStorage storage;
  try {
    storage = Create(sourceStoragePath, usage);
  } catch (const std::exception&) {
    return onError(std::current_exception());
  }
  onFound(storage);
}

}  // namespace Lumo
