// Whole-file reads and writes that never leave half a file, the mending of what stands in their way, and the one way
// to join a path that came from outside.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo {

enum class FileAccess { Everyone, OwnerOnly };

// What stands at a path, links followed. A link that leads nowhere or round in a loop is Other, as a pipe or a device
// is: neither a file nor a folder can be read or written through it.
enum class PathKind { Missing, File, Folder, Other };
PathKind KindAt(const std::filesystem::path& path);

// Whether this account may change the file where it stands, or make it there when it is missing (with the folders on
// its way): what the modes and the file system allow, not whether the disk has room.
bool MayWrite(const std::filesystem::path& file);
// Whether WriteFileAtomically may put a new file in the place of `file`, as it makes one in its folder.
bool MayReplace(const std::filesystem::path& file);
// Whether this account may read the file, or list and enter the folder, that stands at `path`; true when none does.
bool MayRead(const std::filesystem::path& path);

// Nothing when there is no such file, or something that is not a file stands there. Throws when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folder, writes a temporary file and renames it: a reader sees the old content or the new. Throws on
// failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         FileAccess access = FileAccess::Everyone);
// The pieces one after the other, so that a large content need not be joined in memory first.
void WriteFileAtomically(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                         FileAccess access = FileAccess::Everyone);

// The folders whose contents can be made again (downloads, caches, copies of the server's data). Below them, what
// stands in the way of a write is removed with a warning: a file where a folder should be, a folder where a file
// should be, or anything else that is neither, such as a link in a loop. Set once by the host, before any write.
void SetRemakeableFolders(std::initializer_list<std::filesystem::path> folders);
bool IsRemakeable(const std::filesystem::path& path);
// As create_directories, mending a remakeable folder's way. Throws on failure.
void MakeFolders(const std::filesystem::path& folder);
// Removes the files and folders of the remakeable `folder`, itself among them, that this account may not read or look
// into, each with a warning: a locked folder has the owner's modes given back first, so that what it holds can go.
// What is not remakeable, or cannot be removed, stays, and is told apart.
struct UnreadableClearing {
  std::vector<std::filesystem::path> removed;
  std::vector<std::filesystem::path> kept;
};
UnreadableClearing ClearUnreadable(const std::filesystem::path& folder);
// Removes what stands where the remakeable file `path` should be: a folder, or what is neither a file nor a folder.
// True when it did.
bool ClearPlaceOfFile(const std::filesystem::path& path);

// A small file that cannot be fetched again, such as the device's identity: written whole, then its last good copy
// (PATH.kept) beside it. A read that finds it unreadable (missing, not whole by `isWhole`, or not a file) takes the
// copy, and puts it back in place with a warning, unless something that is not a file is in the way.
struct KeptRead {
  std::optional<std::string> content;  // nothing when neither the file nor its copy could be read
  bool isBlocked = false;              // something that is not a file stands at the path
  bool isLost = false;                 // there was a file or a copy, but neither can be read
  // Neither gave its content, and this account may not read one of them, which may well be whole: it is no loss, and
  // neither is written over until the account may read them again.
  bool isUnreadable = false;
};
KeptRead ReadKeptFile(const std::filesystem::path& path, bool (*isWhole)(std::string_view));
// Writes the file, unless something that is not a file stands in its way, and then the copy; neither is written over
// while this account may not read it. Throws when neither could be written.
void WriteKeptFile(const std::filesystem::path& path, std::string_view content);
std::filesystem::path KeptCopyOf(const std::filesystem::path& path);

// The normalised path of `relative` below `folder`; leading slashes are ignored. Throws std::invalid_argument when it
// would lead out of the folder.
std::filesystem::path SafeJoin(const std::filesystem::path& folder, std::string_view relative);
// What SafeJoin refuses: a ".." that climbs above the start, or a zero byte. Cheap enough for thousands of names.
bool LeadsOutOfFolder(std::string_view relative);

}  // namespace Lumo
