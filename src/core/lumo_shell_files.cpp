/*
 * Deletes files from the external folder and databases from the persistent one. FilesIn first
 * gathers the paths through FileManager's walk, and the deleting starts when the lists are
 * complete, so it does not disturb the walk. The two cleanups treat a failed deletion differently:
 * ClearExternalFiles counts it and goes on, while ClearDatabase passes over refusals only.
 */
#include <filesystem>

#include "core/debug.h"
#include "core/file_manager.h"
#include "core/lumo_shell.h"
#include "resource/file_util.h"

namespace Lumo {
namespace {

constexpr const char* kTag = "[LumoShell.ClearExternalFiles] ";

std::vector<std::string> FilesIn(const std::string& folder, bool withSubfolders, std::string_view suffix = "") {
  std::vector<std::string> files;
  FileManager::WalkDirectoryTree(folder, [&](bool isDirectory, const std::string& path) {
    if (!isDirectory && path.ends_with(suffix)) files.push_back(path);
    // Files always answer true, so none is skipped; a subfolder is entered only on request.
    return !isDirectory || withSubfolders;
  });
  return files;
}

bool IsRefusal(const std::filesystem::filesystem_error& error) {
  return error.code() == std::errc::permission_denied || error.code() == std::errc::operation_not_permitted;
}

}  // namespace

void LumoShell::ClearExternalFiles() {
  const std::string folder = FileUtil::GetExternalFilesDir();
  int refused = 0;
  int failed = 0;
  for (const auto& files :
       {FilesIn(folder, false, ".db"), FilesIn(folder + "/Android", true), FilesIn(folder + "/Common", true)}) {
    for (const std::string& path : files) {
      try {
        FileUtil::Delete(path, true);
        Debug::LogFormat("{0}deleted: {1}", kTag, path);
      } catch (const std::filesystem::filesystem_error& error) {
        // Only the first failure of each kind is logged in full. Three refusals give one detailed
        // line, and the total of 3 below.
        if (++(IsRefusal(error) ? refused : failed) > 1) continue;
        Debug::LogErrorFormat("{0}{1} error: {2}", kTag, IsRefusal(error) ? "unauthorized" : "unknown", error.what());
      }
    }
  }
  if (refused > 0) Debug::LogErrorFormat("{0}permission denied {1} files", kTag, refused);
  if (failed > 0) Debug::LogErrorFormat("{0}delete failed {1} files", kTag, failed);
}

void LumoShell::ClearDatabase() {
  for (const std::string& path : FilesIn(FileManager::PersistentDataPath(), false, ".db")) {
    if (path.ends_with("ResourceEntry.db") || path.ends_with("StoredResource.db")) continue;
    try {
      FileUtil::Delete(path, true);
    } catch (const std::filesystem::filesystem_error& error) {
      // Any other failure ends the loop and leaves the remaining databases in place.
      if (!IsRefusal(error)) throw;
    }
  }
}

}  // namespace Lumo
