// Synthesises the cue sheets that content/sounds/*.sounds describe, and packages the sound settings.
#pragma once

#include <filesystem>

namespace Lumo {

void BuildSounds(const std::filesystem::path& contentDir, const std::filesystem::path& outDir);

}  // namespace Lumo
