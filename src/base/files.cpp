#include "base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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
  WriteFileAtomically(path, {content}, access);
}

void WriteFileAtomically(const fs::path& path, std::initializer_list<std::string_view> pieces, FileAccess access) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  std::string temporary = path.string() + ".XXXXXX";
  const int file = mkstemp(temporary.data());  // born readable by the owner only
  if (file < 0) Fail("cannot create", path, errno);

  const bool written = std::ranges::all_of(pieces, [&](std::string_view piece) { return WriteAll(file, piece); }) &&
                       (access == FileAccess::OwnerOnly || fchmod(file, 0644) == 0);
  if (close(file) == 0 && written && rename(temporary.c_str(), path.c_str()) == 0) return;
  const int error = errno;
  unlink(temporary.c_str());
  Fail("cannot write", path, error);
}

fs::path SafeJoin(const fs::path& folder, std::string_view relative) {
  if (LeadsOutOfFolder(relative)) throw std::invalid_argument("path leads out of its folder: " + std::string(relative));
  return (folder / fs::path(relative).relative_path().lexically_normal()).lexically_normal();
}

bool LeadsOutOfFolder(std::string_view relative) {
  if (relative.find('\0') != std::string_view::npos) return true;
  int depth = 0;
  for (size_t start = 0; start <= relative.size();) {
    const size_t end = std::min(relative.find('/', start), relative.size());
    const std::string_view part = relative.substr(start, end - start);
    if (part == ".." && --depth < 0) return true;
    if (part != ".." && part != "." && !part.empty()) ++depth;
    start = end + 1;
  }
  return false;
}

}  // namespace Lumo
