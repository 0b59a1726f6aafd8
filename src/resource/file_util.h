// Where files live (local storage, the package, the content network), and reading and writing them, enciphered unless
// told otherwise. No relative path leads out of its folder.
#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/callback.h"
#include "base/json.h"
#include "engine/routine/routine.h"

namespace Lumo {

// The file-system calls. Any thread may make them; they run one at a time and throw on failure.
struct FileUtilCore {
  static std::optional<Bytes> Read(const std::string& path);
  static void Write(const std::string& path, ByteView bytes);
  static bool IsExistFile(const std::string& path);
  static bool IsExistDir(const std::string& path);
  static bool DeleteFile(const std::string& path);
  static bool DeleteDir(const std::string& path, bool recursive = true);
  // Empties the folder, but for entries that are locked or protected.
  static bool DeleteDirLocal(const std::string& path);
  static bool Copy(const std::string& src, const std::string& dst);
  static void CreateDirectory(const std::string& path);
  // As CreateDirectory, for a folder that a file is to be written in. One that this account may not make, as in a data
  // folder that may not be written, is named on the title and gives false. Another failure, such as a full disk, is
  // left to the writing that follows, which meets it.
  static bool CreateDirectoryOrName(const std::string& path);
};

class FileUtil {
 public:
  static inline bool EnableCrypt = true;
  static constexpr const char* CacheDir = "Cache";

  static std::string localPath();
  static std::string streamingPath();

  // A content path that would leave the folder is logged and gives the empty path, which reads as a missing file.
  static std::string GetLocalPath(const std::string& path);
  static std::string GetUrlPath(const std::string& path);
  // Relative to streamingPath; GetPackagedPath is the same file's absolute path.
  static std::string GetStreamingPath(const std::string& path);
  static std::string GetPackagedPath(const std::string& path);
  static std::string GetServerSmPath(const std::string& path);
  // Throws std::invalid_argument for a path that would leave localPath.
  static std::string GetNativePath(const std::string& path);
  static std::string GetExternalFilesDir();

  // A path is relative to localPath unless isNativePath is set.
  static std::optional<Bytes> Read(const std::string& path, bool isNativePath = false, bool dontCrypt = false);
  static void Write(const std::string& path, ByteView bytes, bool isNativePath = false, bool dontCrypt = false);
  static bool IsExist(const std::string& path, bool isNativePath = false);
  static bool Delete(const std::string& path, bool isNativePath = false);
  static bool DeleteDirLocal(const std::string& path, bool isNativePath = false);
  static void DeleteCache();

  // Null when there is no such file.
  template <class T>
  static Shared<T> ReadType(const std::string& path) {
    const std::optional<Bytes> bytes = Read(path);
    return bytes ? Json::Read<Shared<T>>(AsText(*bytes)) : nullptr;
  }
  template <class T>
  static void WriteType(const std::string& path, const T& value) {
    Write(path, AsBytes(Json::Write(value)));
  }

  // The same as thread tasks; callbacks run on the main thread.
  static Routine ReadAsync(std::string path, Callback<void(std::optional<Bytes>)> callback, bool np = false,
                           bool dc = false);
  static Routine WriteAsync(std::string path, Bytes bytes, bool np = false, bool dc = false);
  static Routine DeleteAsync(std::string path, bool np = false);
  template <class T>
  static Routine ReadTypeAsync(std::string path, Callback<void(Shared<T>)> callback) {
    const auto value = std::make_shared<Shared<T>>();
    co_await RunTask("ReadTypeAsync", [value, path] { *value = ReadType<T>(path); });
    callback(*value);
  }
  template <class T>
  static Routine WriteTypeAsync(std::string path, T value) {
    return RunTask("WriteTypeAsync", [path, value] { WriteType(path, value); });
  }

  // Both paths are absolute; without an output the file is replaced.
  static Routine EncryptFileAsync(std::string path, std::string output = {});
  static Routine DecryptFileAsync(std::string path, std::string output = {});

 private:
  static Routine RunTask(std::string name, std::function<void()> work);
};

}  // namespace Lumo
