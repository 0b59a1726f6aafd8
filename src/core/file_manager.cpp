/*
 * Builds paths under the application's folders, and reads, writes, deletes and lists what lies
 * there. The folder roots come from MotorApplicationVariables, and SafeJoin puts a relative path
 * under one of them. Reading, writing and hashing hold the whole content in memory. Emptying a
 * folder and walking a tree both start from List, so they share its name order and find nothing in
 * a folder that cannot be opened.
 */
#include "core/file_manager.h"

#include <sys/stat.h>

#include <algorithm>

#include "base/files.h"
#include "core/motor_application_variables.h"
#include "core/util/util.h"

namespace Lumo {
namespace fs = std::filesystem;
namespace {

// In name order; empty when the folder is gone or may not be read.
std::vector<fs::directory_entry> List(const std::string& directory) {
  std::error_code unreadable;
  std::vector<fs::directory_entry> entries(fs::directory_iterator(directory, unreadable), {});
  std::sort(entries.begin(), entries.end());
  return entries;
}

// A link to a folder counts as a file here, so a walk reports it without entering it and cannot
// run in circles.
bool IsFolder(const fs::directory_entry& entry) { return entry.is_directory() && !entry.is_symlink(); }

}  // namespace

std::string FileManager::PersistentDataPath() { return MotorApplicationVariables::persistentDataPath(); }
std::string FileManager::TemporaryCachePath() { return MotorApplicationVariables::temporaryCachePath(); }
std::string FileManager::DataPath() { return MotorApplicationVariables::dataPath(); }
std::string FileManager::StreamingAssetsPath() { return MotorApplicationVariables::streamingAssetsPath(); }

std::string FileManager::GetPersistentDataPath(const std::string& path) { return SafeJoin(PersistentDataPath(), path); }
std::string FileManager::GetCachePath(const std::string& path) { return SafeJoin(TemporaryCachePath(), path); }
std::string FileManager::GetDataPath(const std::string& path) { return SafeJoin(DataPath(), path); }
std::string FileManager::GetStreamingAssetsPath(const std::string& path) {
  return SafeJoin(StreamingAssetsPath(), path);
}

std::string FileManager::GetRelativePath(const std::string& path, const std::string& baseDir) {
  // Only the length of baseDir counts, so path has to begin with it. With "/data", the path
  // "/data/a/b.txt" loses 5 + 1 characters and gives "a/b.txt"; "/data/" brings its own slash and
  // takes off 6 + 0.
  return path.empty() ? "" : path.substr(baseDir.size() + (baseDir.ends_with('/') ? 0 : 1));
}

bool FileManager::FileExists(const std::string& path) { return fs::is_regular_file(path); }

std::optional<Bytes> FileManager::ReadBinary(const std::string& path) {
  const auto content = ReadFile(path);
  return content ? std::optional(ToBytes(*content)) : std::nullopt;
}

void FileManager::WriteBinary(const std::string& path, ByteView bytes) { WriteFileAtomically(path, AsText(bytes)); }

void FileManager::CreateDirectory(const std::string& path) { MakeFolders(path); }

void FileManager::DeleteFile(const std::string& path) {
  // Without the test, remove would also take an empty folder.
  if (FileExists(path)) fs::remove(path);
}

void FileManager::DeleteAllFilesInDirectory(const std::string& path) {
  // Subfolders go with all they hold; the folder itself stays.
  for (const fs::directory_entry& entry : List(path)) fs::remove_all(entry);
}

int64_t FileManager::GetTimeStamp(const std::string& path) {
  struct stat status{};
  return FileExists(path) && stat(path.c_str(), &status) == 0 ? status.st_mtime : -1;
}

std::optional<std::string> FileManager::GetHash(const std::string& path) {
  const auto content = ReadFile(path);
  return content ? std::optional(Util::calcMd5(*content)) : std::nullopt;
}

void FileManager::WalkDirectoryTree(const std::string& directory, const Visitor& callback) {
  const std::vector<fs::directory_entry> entries = List(directory);
  for (const fs::directory_entry& entry : entries) {
    // Ends this pass only: the subfolders are still offered below.
    if (!IsFolder(entry) && !callback(false, entry.path())) break;
  }
  for (const fs::directory_entry& entry : entries) {
    if (IsFolder(entry) && callback(true, entry.path())) WalkDirectoryTree(entry.path(), callback);
  }
}

}  // namespace Lumo
