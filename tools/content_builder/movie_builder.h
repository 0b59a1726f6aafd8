// Paints and encodes the movies that content/movies/*.movies describe.
#pragma once

#include <filesystem>

namespace Lumo {

void BuildMovies(const std::filesystem::path& contentDir, const std::filesystem::path& outDir);

}  // namespace Lumo
