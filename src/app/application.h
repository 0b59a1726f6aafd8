// Starts the game. Whoever calls this runs the frames afterwards.
#pragma once

#include <filesystem>

namespace Lumo {

// The built sample game, beside the executable.
std::filesystem::path DefaultContentFolder();

// Throws when the data folder has no settings.
void StartApplication(const std::filesystem::path& dataFolder, const std::filesystem::path& contentFolder);

}  // namespace Lumo
