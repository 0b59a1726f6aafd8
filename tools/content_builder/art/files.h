// Whole-file input and output, and the digest that names content.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo::Art {

std::string ReadWhole(const std::filesystem::path& path);

// Makes the folders, and never lets another process see a half-written file.
void WriteWhole(const std::filesystem::path& path, std::string_view bytes);

using ZipMembers = std::vector<std::pair<std::string, std::string>>;  // name and bytes

// Uncompressed and undated, so that equal members give equal bytes.
void WriteZip(const std::filesystem::path& path, const ZipMembers& members);

// Every file under the folder, in path order; only those with the extension when one is given.
std::vector<std::filesystem::path> FilesUnder(const std::filesystem::path& folder, std::string_view extension = {});

std::string Sha1Hex(std::string_view bytes);

}  // namespace Lumo::Art
