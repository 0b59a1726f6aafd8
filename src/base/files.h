// Whole-file reads and writes that never leave half a file, and the one way to join a path that came from outside.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace Lumo {

enum class FileAccess { Everyone, OwnerOnly };

// Nothing when there is no such file. Throws when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Makes the folder, writes a temporary file and renames it: a reader sees the old content or the new. Throws on
// failure.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view content,
                         FileAccess access = FileAccess::Everyone);
// The pieces one after the other, so that a large content need not be joined in memory first.
void WriteFileAtomically(const std::filesystem::path& path, std::initializer_list<std::string_view> pieces,
                         FileAccess access = FileAccess::Everyone);

// The normalised path of `relative` below `folder`; leading slashes are ignored. Throws std::invalid_argument when it
// would lead out of the folder.
std::filesystem::path SafeJoin(const std::filesystem::path& folder, std::string_view relative);
// What SafeJoin refuses: a ".." that climbs above the start, or a zero byte. Cheap enough for thousands of names.
bool LeadsOutOfFolder(std::string_view relative);

}  // namespace Lumo
