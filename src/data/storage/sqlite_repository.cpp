#include "data/storage/sqlite_repository.h"

#include "base/files.h"
#include "core/container.h"
#include "data/storage/sqlite_config.h"
#include "engine/storage/folders.h"

namespace Lumo {
namespace {

namespace fs = std::filesystem;

fs::filesystem_error NotFound(const fs::path& path) {
  return {"No database", path, std::make_error_code(std::errc::no_such_file_or_directory)};
}

}  // namespace

SQLiteConnection SQLiteStorage::SQLiteOpenForRead() const {
  return SQLiteRepository::DirectOpenForRead(RealStoragePath);
}

SQLiteConnection SQLiteStorage::SQLiteOpenForWrite() const {
  return SQLiteRepository::DirectOpenForWrite(RealStoragePath);
}

SQLiteConnection SQLiteRepository::DirectOpenForRead(const fs::path& storagePath) {
  // A write that was killed leaves a journal, and only a connection that may write can roll it back. A finished write
  // leaves it empty.
  std::error_code noJournal;
  if (fs::file_size(storagePath.string() + "-journal", noJournal) > 0 && !noJournal && fs::exists(storagePath))
    return DirectOpenForWrite(storagePath);
  return {storagePath, DefaultContainer::Resolve<ISQLiteConfig>()->OpenFlagsForRead()};
}

SQLiteConnection SQLiteRepository::DirectOpenForWrite(const fs::path& storagePath) {
  fs::create_directories(storagePath.parent_path());
  return {storagePath, DefaultContainer::Resolve<ISQLiteConfig>()->OpenFlagsForReadWrite()};
}

SQLiteStorage SQLiteRepository::Create(const fs::path& sourceStoragePath, StorageUsage usage) {
  const fs::path insidePackage = sourceStoragePath.lexically_relative(Folders::Packaged());
  if (insidePackage.empty() || *insidePackage.begin() == "..") {
    if (usage != StorageUsage::ForWrite && !fs::exists(sourceStoragePath)) throw NotFound(sourceStoragePath);
    return {sourceStoragePath, sourceStoragePath};
  }
  const fs::path copy = Folders::Persistent() / insidePackage;
  if (!fs::exists(copy)) {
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
