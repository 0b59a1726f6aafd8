// The application's folders, and whole files in them. Missing files are no error; other failures throw.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/bytes.h"
#include "core/container.h"

namespace Lumo {

struct IFileManagerConfig {
  virtual ~IFileManagerConfig() = default;
  virtual bool GetAndroidUseForceInternalStorage() const = 0;
};

struct FileManagerDefaultConfig : IFileManagerConfig {
  bool GetAndroidUseForceInternalStorage() const override { return false; }
};

using FileManagerConfigManager = ConfigManager<IFileManagerConfig>;

struct FileManager {
  static std::string PersistentDataPath();
  static std::string TemporaryCachePath();
  static std::string DataPath();
  static std::string StreamingAssetsPath();

  // These throw for a path that leads out of the folder.
  static std::string GetPersistentDataPath(const std::string& path);
  static std::string GetCachePath(const std::string& path);
  static std::string GetDataPath(const std::string& path);
  static std::string GetStreamingAssetsPath(const std::string& path);
  static std::string GetRelativePath(const std::string& path, const std::string& baseDir);

  static bool FileExists(const std::string& path);
  static bool IsFileExists(const std::string& path) { return FileExists(path); }
  static std::optional<Bytes> ReadBinary(const std::string& path);
  static void WriteBinary(const std::string& path, ByteView bytes);
  static void CreateDirectory(const std::string& path);
  static void DeleteFile(const std::string& path);
  static void DeleteAllFilesInDirectory(const std::string& path);
  static int64_t GetTimeStamp(const std::string& path);                // Unix seconds, or -1
  static std::optional<std::string> GetHash(const std::string& path);  // MD5

  // Files come first. False for a file skips the folder's other files; false for a folder skips what is in it.
  using Visitor = std::function<bool(bool isDirectory, const std::string& fullPath)>;
  static void WalkDirectoryTree(const std::string& directory, const Visitor& callback);
};

}  // namespace Lumo
