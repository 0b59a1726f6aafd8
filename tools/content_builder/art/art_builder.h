// Makes everything that the recipes name, on all cores, and only what has changed since the last run.
#pragma once

#include <filesystem>
#include <string>

namespace Lumo::Art {

// Throws std::runtime_error("file:line: ...") on a mistake.
void BuildArt(const std::filesystem::path& contentDir, const std::filesystem::path& outDir);

// Whether the client can get this file or picture, served or packaged.
bool IsBuilt(const std::filesystem::path& outDir, const std::string& path);

// Lists every served file with its digest and size.
void WriteEntryList(const std::filesystem::path& outDir);

}  // namespace Lumo::Art
