// Files of the data folder that the game cannot put right by itself, such as a folder standing where the identity
// should be: each is named to the player once, on the title, with what to do. Main thread only.
#pragma once

#include <filesystem>
#include <vector>

namespace Lumo::FileNotices {

// Something that is not a file stands where `file` should be. Named once, however often it is added.
void Add(const std::filesystem::path& file);
// The files added since the last call.
std::vector<std::filesystem::path> Take();

}  // namespace Lumo::FileNotices
