#include "engine/storage/folders.h"

#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "base/files.h"
#include "engine/storage/file_notices.h"

namespace Lumo {
namespace fs = std::filesystem;
namespace {

fs::path rootFolder;
fs::path packagedFolder;
bool isPersistentRemade = false;

const fs::path& Chosen(const fs::path& folder) {
  if (folder.empty()) throw std::logic_error("the host has not chosen the data folders");
  return folder;
}

}  // namespace

namespace {

// A folder that cannot be made or looked into is named to the player, as one that may not be written is, and the game
// goes on with what it can keep.
void MakeDataFolder(const fs::path& folder) {
  try {
    MakeFolders(folder);
  } catch (const fs::filesystem_error&) {
    FileNotices::AddUnwritable(folder);
  }
}

// The root as it stands, or as it is written where a folder above it cannot be looked into.
fs::path Resolved(const fs::path& root) {
  std::error_code error;
  fs::path resolved = fs::canonical(root, error);
  return error ? fs::absolute(root).lexically_normal() : resolved;
}

}  // namespace

void Folders::Use(const fs::path& root, const fs::path& packaged) {
  MakeDataFolder(root);
  rootFolder = Resolved(root);
  packagedFolder = fs::weakly_canonical(fs::absolute(packaged));
  SetRemakeableFolders({Persistent(), Cache(), External()});
  std::error_code error;
  isPersistentRemade = fs::exists(fs::symlink_status(Persistent(), error)) && !fs::is_directory(Persistent(), error);
  for (const fs::path& folder : {Persistent(), Cache(), External()}) {
    MakeDataFolder(folder);
    // What may not be read is fetched again, a database among them, and the local data with it.
    const UnreadableClearing cleared = ClearUnreadable(folder);
    for (const fs::path& kept : cleared.kept) FileNotices::AddUnreadable(kept);
    for (const fs::path& removed : cleared.removed) {
      isPersistentRemade |= removed == Persistent() || removed.parent_path() == Persistent();
    }
    MakeDataFolder(folder);
  }
}

fs::path Folders::DefaultRoot() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "lumo";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/lumo";
}

bool Folders::TakePersistentRemade() { return std::exchange(isPersistentRemade, false); }

const fs::path& Folders::Root() { return Chosen(rootFolder); }

const fs::path& Folders::Packaged() { return Chosen(packagedFolder); }

}  // namespace Lumo
