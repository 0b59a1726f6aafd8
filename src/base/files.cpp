/*
 * Reads and writes whole files, keeps second copies of some, and clears away what blocks a path or
 * cannot be read. New content goes to a temporary file beside its target and is renamed over it,
 * so a reader finds the old content or the new. ReadKeptFile and WriteKeptFile build on this and
 * use the copy to restore a file that is not whole. Obstacles are removed only inside the folders
 * given to SetRemakeableFolders, so until that is called none are.
 */
#include "base/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "base/engine_log.h"

namespace Lumo {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(const char* what, const fs::path& path, int error) {
  throw fs::filesystem_error(what, path, std::error_code(error, std::generic_category()));
}

// write may take only part of the content or be interrupted by a signal; the loop goes on with
// what remains.
bool WriteAll(int file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

struct Remakeable {
  std::mutex lock;
  std::vector<fs::path> folders;
};

Remakeable& TheRemakeable() {
  static Remakeable remakeable;
  return remakeable;
}

bool Exists(const fs::path& path) { return KindAt(path) != PathKind::Missing; }

bool IsFile(const fs::path& path) { return KindAt(path) == PathKind::File; }

// A file that cannot be read counts as missing here: its copy may stand in.
std::optional<std::string> ReadWhole(const fs::path& path, bool (*isWhole)(std::string_view)) {
  try {
    std::optional<std::string> content = ReadFile(path);
    if (content && isWhole(*content)) return content;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

// Failure is only logged, because callers already have the content in hand or in the main file.
void WriteLogged(const fs::path& path, std::string_view content) {
  try {
    WriteFileAtomically(path, content, FileAccess::OwnerOnly);
  } catch (const std::exception& error) {
    EngineLog::Warning(std::string("Cannot keep a copy: ") + error.what());
  }
}

}  // namespace

PathKind KindAt(const fs::path& path) {
  std::error_code error;
  // Looks at the link itself, so a link that leads nowhere is not Missing; it ends up as Other.
  if (!fs::exists(fs::symlink_status(path, error))) return PathKind::Missing;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_regular_file(status)) return PathKind::File;
  if (fs::is_directory(status)) return PathKind::Folder;
  return PathKind::Other;
}

bool MayWrite(const fs::path& file) {
  if (KindAt(file) != PathKind::Missing) return access(file.c_str(), W_OK) == 0;
  // For a missing file, climbs to the nearest thing that exists, since writing would make the
  // folders between: with only /data present, /data/a/b/x is decided by /data.
  fs::path folder = fs::absolute(file).parent_path();
  while (KindAt(folder) == PathKind::Missing && folder.has_relative_path()) folder = folder.parent_path();
  return access(folder.c_str(), W_OK | X_OK) == 0;
}

// A rename changes the folder's entry, so the folder's modes decide and not the file's: a
// read-only file in a writable folder may be replaced.
bool MayReplace(const fs::path& file) {
  const fs::path folder = fs::absolute(file).parent_path();
  return KindAt(folder) == PathKind::Folder ? access(folder.c_str(), W_OK | X_OK) == 0 : MayWrite(folder);
}

bool MayRead(const fs::path& path) {
  const PathKind kind = KindAt(path);
  // What is missing counts as readable, which lets ReadKeptFile tell a forbidden file from an
  // absent one. A folder needs both modes, to be listed and to be entered.
  return kind == PathKind::Missing || access(path.c_str(), kind == PathKind::Folder ? R_OK | X_OK : R_OK) == 0;
}

void SetRemakeableFolders(std::initializer_list<fs::path> folders) {
  Remakeable& remakeable = TheRemakeable();
  const std::scoped_lock hold(remakeable.lock);
  remakeable.folders.clear();
  // Stored in the same absolute, normalized form that IsRemakeable gives its path, as the two are
  // compared by their text.
  for (const fs::path& folder : folders) remakeable.folders.push_back(fs::absolute(folder).lexically_normal());
}

bool IsRemakeable(const fs::path& path) {
  const fs::path normal = fs::absolute(path).lexically_normal();
  Remakeable& remakeable = TheRemakeable();
  const std::scoped_lock hold(remakeable.lock);
  return std::ranges::any_of(remakeable.folders, [&](const fs::path& folder) {
    // With the folder /d/cache, /d/cache/a gives "a" and is inside, /d/other gives "../other" and
    // is not. The folder itself gives "." and counts as inside. Links are not resolved.
    const fs::path inside = normal.lexically_relative(folder);
    return !inside.empty() && *inside.begin() != "..";
  });
}

// Only after a failure does it walk down from the root to the first removable thing that is not a
// folder. One removal is enough, as nothing can exist below such a thing. The second attempt
// throws if the way is still blocked.
void MakeFolders(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (!error) return;
  fs::path place;
  for (const fs::path& part : fs::absolute(folder).lexically_normal()) {
    place /= part;
    const PathKind kind = KindAt(place);
    if (kind == PathKind::Missing || kind == PathKind::Folder || !IsRemakeable(place)) continue;
    fs::remove(place);
    EngineLog::Warning(
        std::string(kind == PathKind::File ? "A file" : "Something that is neither a file nor a folder") +
        " stood where the folder " + place.string() + " should be, and was removed");
    break;
  }
  fs::create_directories(folder);
}

namespace {

// The owner's modes on a folder and the folders that it holds, so that they can be emptied. A link is not followed.
void GiveFoldersBack(const fs::path& folder) {
  std::error_code error;
  if (!fs::is_directory(fs::symlink_status(folder, error))) return;
  // Must come before the listing, which fails on a folder without read permission.
  fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add, error);
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) GiveFoldersBack(entry.path());
}

// Goes down into readable folders and leaves readable files alone. An unreadable entry is removed
// as a whole when it is remakeable, and otherwise noted in `kept`.
void ClearUnreadableAt(const fs::path& path, bool isFolder, UnreadableClearing& clearing) {
  std::error_code error;
  if (access(path.c_str(), isFolder ? R_OK | X_OK : R_OK) == 0) {
    if (!isFolder) return;
    for (const fs::directory_entry& entry : fs::directory_iterator(path, error)) {
      const fs::file_status status = entry.symlink_status(error);
      if (!error && !fs::is_symlink(status)) ClearUnreadableAt(entry.path(), fs::is_directory(status), clearing);
    }
    return;
  }
  if (IsRemakeable(path)) {
    GiveFoldersBack(path);
    fs::remove_all(path, error);
  }
  // Also reached when removal was tried and failed or left something behind, so `removed` names
  // only what is gone.
  if (!IsRemakeable(path) || error || Exists(path)) return clearing.kept.push_back(path);
  clearing.removed.push_back(path);
  EngineLog::Warning(std::string(isFolder ? "The folder " : "The file ") + path.string() +
                     " could not be read, and was removed: it is fetched again");
}

}  // namespace

UnreadableClearing ClearUnreadable(const fs::path& folder) {
  UnreadableClearing clearing;
  std::error_code error;
  const fs::file_status status = fs::symlink_status(folder, error);
  if (!error && fs::exists(status) && !fs::is_symlink(status))
    ClearUnreadableAt(folder, fs::is_directory(status), clearing);
  return clearing;
}

// A link is removed itself, never what it leads to.
bool ClearPlaceOfFile(const fs::path& path) {
  std::error_code error;
  // This looks at the link and KindAt at its target: a link to a folder has the kind Folder but is
  // no folder here, so fs::remove takes just the link.
  const bool isFolder = fs::is_directory(fs::symlink_status(path, error));
  const PathKind kind = KindAt(path);
  // False tells WriteFileAtomically that nothing was cleared and that a second rename is
  // pointless.
  if (kind == PathKind::Missing || kind == PathKind::File || !IsRemakeable(path)) return false;
  isFolder ? fs::remove_all(path) : fs::remove(path);
  EngineLog::Warning(std::string(isFolder ? "A folder" : "Something that is neither a file nor a folder") +
                     " stood where the file " + path.string() + " should be, and was removed");
  return true;
}

fs::path KeptCopyOf(const fs::path& path) { return path.string() + ".kept"; }

KeptRead ReadKeptFile(const fs::path& path, bool (*isWhole)(std::string_view)) {
  const fs::path copy = KeptCopyOf(path);
  KeptRead kept{.isBlocked = Exists(path) && !IsFile(path)};
  if ((kept.content = ReadWhole(path, isWhole))) {
    // Compared first, so that an equal copy is not written again at each read.
    if (ReadWhole(copy, isWhole) != kept.content) WriteLogged(copy, *kept.content);
    return kept;
  }
  kept.content = ReadWhole(copy, isWhole);
  if (!kept.content) {
    kept.isUnreadable = !MayRead(path) || !MayRead(copy);
    // Lost means that something exists but neither place gave whole content. When both are
    // missing, as before the first write, neither flag is set.
    kept.isLost = !kept.isUnreadable && (Exists(path) || Exists(copy));
    return kept;
  }
  if (kept.isBlocked) return kept;
  std::error_code error;
  // Sets the damaged file aside under another name. An error is ignored, since the write below
  // replaces the file anyway.
  if (Exists(path)) fs::rename(path, path.string() + ".damaged", error);
  WriteLogged(path, *kept.content);
  EngineLog::Warning(path.filename().string() + " was damaged or missing, and has been put back from its copy");
  return kept;
}

void WriteKeptFile(const fs::path& path, std::string_view content) {
  const fs::path copy = KeptCopyOf(path);
  // The rename could succeed even on a file that may not be read, and would destroy content that
  // may still be whole.
  if (!MayRead(path) || !MayRead(copy))
    throw fs::filesystem_error("may not be read, so is not written over", path,
                               std::make_error_code(std::errc::permission_denied));
  // With the file's place taken, the copy is all that keeps the content.
  if (Exists(path) && !IsFile(path)) return WriteFileAtomically(copy, content, FileAccess::OwnerOnly);
  // The main file goes first and may throw, which leaves the old copy as it was.
  WriteFileAtomically(path, content, FileAccess::OwnerOnly);
  WriteLogged(copy, content);
}

std::optional<std::string> ReadFile(const fs::path& path) {
  if (!IsFile(path)) return std::nullopt;
  // Opened at its end, so that tellg gives the size.
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) Fail("cannot open", path, errno);
  std::string content(static_cast<size_t>(file.tellg()), '\0');
  file.seekg(0).read(content.data(), static_cast<std::streamsize>(content.size()));
  // A file that shrank after it was measured reads short and fails here, instead of returning a
  // tail of zero bytes.
  if (!file) Fail("cannot read", path, EIO);
  return content;
}

void WriteFileAtomically(const fs::path& path, std::string_view content, FileAccess access) {
  WriteFileAtomically(path, {content}, access);
}

void WriteFileAtomically(const fs::path& path, std::initializer_list<std::string_view> pieces, FileAccess access) {
  if (path.has_parent_path()) MakeFolders(path.parent_path());
  // In the target's own folder, because rename does not work across file systems.
  std::string temporary = path.string() + ".XXXXXX";
  const int file = mkstemp(temporary.data());  // born readable by the owner only
  if (file < 0) Fail("cannot create", path, errno);

  const bool written = std::ranges::all_of(pieces, [&](std::string_view piece) { return WriteAll(file, piece); }) &&
                       (access == FileAccess::OwnerOnly || fchmod(file, 0644) == 0);
  // Tries again only if something that blocked the place, such as a folder, was removed.
  const auto moved = [&] {
    return rename(temporary.c_str(), path.c_str()) == 0 ||
           (ClearPlaceOfFile(path) && rename(temporary.c_str(), path.c_str()) == 0);
  };
  // close stands first so that the file is closed even when writing failed.
  if (close(file) == 0 && written && moved()) return;
  // Saved before unlink can change it.
  const int error = errno;
  unlink(temporary.c_str());
  Fail("cannot write", path, error);
}

fs::path SafeJoin(const fs::path& folder, std::string_view relative) {
  if (LeadsOutOfFolder(relative)) throw std::invalid_argument("path leads out of its folder: " + std::string(relative));
  // relative_path drops a leading slash, so "/a/b" lands inside the folder; joined as it is, it
  // would replace the folder.
  return (folder / fs::path(relative).relative_path().lexically_normal()).lexically_normal();
}

// Follows the depth part by part: "a/../b" goes 1, 0, 1 and stays inside, "a/../../b" reaches -1
// and leads out, even if later parts would come back. A zero byte is refused because system calls
// would end the path there.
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
