#include "base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

namespace Lumo {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  if (!fs::is_regular_file(path)) return std::nullopt;
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) Fail("cannot open", path, errno);
  std::string content(static_cast<size_t>(file.tellg()), '\0');
  file.seekg(0).read(content.data(), static_cast<std::streamsize>(content.size()));
  if (!file) Fail("cannot read", path, EIO);
  return content;
}

void WriteFileAtomically(const fs::path& path, std::string_view content, FileAccess access) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::string temporary = path.string() + ".XXXXXX";
  const int file = mkstemp(temporary.data());  // born readable by the owner only
  if (file < 0) Fail("cannot create", path, errno);

  const bool written = WriteAll(file, content) && (access == FileAccess::OwnerOnly || fchmod(file, 0644) == 0);
  if (close(file) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0) return;
  const int error = errno;
  unlink(temporary.c_str());
  Fail("cannot write", path, error);
}

fs::path SafeJoin(const fs::path& folder, std::string_view relative) {
  const fs::path below = fs::path(relative).relative_path().lexically_normal();
  if (relative.find('\0') != std::string_view::npos || (!below.empty() && *below.begin() == "..")) {
    throw std::invalid_argument("path leads out of its folder: " + std::string(relative));
  }
  return (folder / below).lexically_normal();
}

}  // namespace Lumo
