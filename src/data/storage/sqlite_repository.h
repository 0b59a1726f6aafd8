// Opens database files with the configured flags, and finds where a file really lies.
#pragma once

#include <exception>
#include <filesystem>
#include <string>

#include "base/callback.h"
#include "data/storage/sqlite_connection.h"

namespace Lumo {

enum class StorageUsage { AlwaysReadOnly, ForRead, ForWrite };

struct SQLiteStorage {
  std::filesystem::path SourceStoragePath;
  std::filesystem::path RealStoragePath;

  SQLiteConnection SQLiteOpenForRead() const;
  SQLiteConnection SQLiteOpenForWrite() const;
  static std::string GetVersion(const std::filesystem::path& storagePath) { return "0"; }
};

struct SQLiteRepository {
  static SQLiteConnection DirectOpenForRead(const std::filesystem::path& storagePath);
  static SQLiteConnection DirectOpenForWrite(const std::filesystem::path& storagePath);
  // Whether this account may write the database and its journal.
  static bool MayWrite(const std::filesystem::path& storagePath);
  // Whether a worker found a folder in a database's place since the last call; the main thread flags it itself.
  static bool TakeLostFileOffMainThread();

  // A database that ships with the client is used through a copy in the persistent folder. Any other must exist,
  // unless it is wanted for writing.
  static SQLiteStorage Create(const std::filesystem::path& sourceStoragePath, StorageUsage usage);
  static void Create(const std::filesystem::path& sourceStoragePath, StorageUsage usage,
                     const Callback<void(const SQLiteStorage&)>& onFound,
                     const Callback<void(std::exception_ptr)>& onError);
};

}  // namespace Lumo
