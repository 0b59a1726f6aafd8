// Files of the data folder that the game cannot put right by itself, such as a folder standing where the identity
// should be, a database that this account may not write, or preferences that it may not read: each is named to the
// player once, on the title, with what to do. Any thread may add one; the title takes them on the main thread.
#pragma once

#include <filesystem>
#include <vector>

namespace Lumo::FileNotices {

// Something that is not a file stands where `file` should be. Named once, however often it is added.
void Add(const std::filesystem::path& file);
// This account may not write `file`, or the folder that it is made in. Named once too.
void AddUnwritable(const std::filesystem::path& file);
// This account may not read `file`, which the game then neither uses nor writes, so that it stays whole. Named once.
void AddUnreadable(const std::filesystem::path& file);

// The files of each kind added since the last call for that kind.
std::vector<std::filesystem::path> TakeBlocked();
std::vector<std::filesystem::path> TakeUnwritable();
std::vector<std::filesystem::path> TakeUnreadable();

}  // namespace Lumo::FileNotices
