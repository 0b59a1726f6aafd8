// Where the client keeps its files. The game may empty Persistent, Cache and External at any time; what must outlive
// that (settings, preferences, the device identity, the server's state) lies directly in Root.
#pragma once

#include <filesystem>

namespace Lumo {

class Folders {
 public:
  // Called once by the host, before anything else. Creates the data folders, and names those that can be made again
  // (base/files.h), which a file in their place does not stop.
  static void Use(const std::filesystem::path& root, const std::filesystem::path& packaged);
  static std::filesystem::path DefaultRoot();  // in the user's XDG data folder
  // Whether Use found a file where Persistent should be, so that all that it held must be fetched again. Once.
  static bool TakePersistentRemade();

  static const std::filesystem::path& Root();
  static std::filesystem::path Persistent() { return Root() / "files"; }
  static std::filesystem::path Cache() { return Root() / "cache"; }
  static std::filesystem::path External() { return Root() / "external"; }
  static const std::filesystem::path& Packaged();  // read-only files shipped with the client
};

}  // namespace Lumo
