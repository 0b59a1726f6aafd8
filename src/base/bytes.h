// Byte strings, their text forms and their digests.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Lumo {

using Bytes = std::vector<uint8_t>;
using ByteView = std::span<const uint8_t>;

inline ByteView AsBytes(std::string_view text) { return {reinterpret_cast<const uint8_t*>(text.data()), text.size()}; }
inline std::string_view AsText(ByteView bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }
inline Bytes ToBytes(std::string_view text) { return {text.begin(), text.end()}; }

// The readers throw FormatError.
std::string ToHex(ByteView bytes);  // lower case
Bytes FromHex(std::string_view text);
std::string ToBase64(ByteView bytes);
Bytes FromBase64(std::string_view text);

Bytes Sha1(ByteView bytes);
Bytes Sha256(ByteView bytes);
Bytes HmacSha256(ByteView key, ByteView bytes);
// For keys and tokens: from the system's generator, never seeded.
Bytes SecureRandomBytes(size_t count);

}  // namespace Lumo
