// What a local server has stored, read from its data folder: to check that a refused call changed nothing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Lumo::Server {

// Every document of every player and of the world, in the order of their keys.
void EachStoredDocument(const std::filesystem::path& dataFolder,
                        const std::function<void(uint32_t owner, std::string_view name, std::string_view body)>& take);
// A digest of all of them.
std::string StoredDigest(const std::filesystem::path& dataFolder);

}  // namespace Lumo::Server
