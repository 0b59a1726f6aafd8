// The self-signed certificate with which the local server proves itself to the client.
#pragma once

#include <filesystem>

namespace Lumo::Server {

// Makes a certificate for the loopback address unless both files exist. Only the owner can read the key.
void EnsureCertificate(const std::filesystem::path& certificateFile, const std::filesystem::path& keyFile);

}  // namespace Lumo::Server
