#include "engine/storage/folders.h"

#include <cstdlib>
#include <stdexcept>

namespace Lumo {
namespace fs = std::filesystem;
namespace {

fs::path rootFolder;
fs::path packagedFolder;

const fs::path& Chosen(const fs::path& folder) {
  if (folder.empty()) throw std::logic_error("the host has not chosen the data folders");
  return folder;
}

}  // namespace

void Folders::Use(const fs::path& root, const fs::path& packaged) {
  fs::create_directories(root);
  rootFolder = fs::canonical(root);
  packagedFolder = fs::weakly_canonical(fs::absolute(packaged));
  for (const fs::path& folder : {Persistent(), Cache(), External()}) fs::create_directories(folder);
}

fs::path Folders::DefaultRoot() {
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "lumo";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / ".local/share/lumo";
}

const fs::path& Folders::Root() { return Chosen(rootFolder); }

const fs::path& Folders::Packaged() { return Chosen(packagedFolder); }

}  // namespace Lumo
