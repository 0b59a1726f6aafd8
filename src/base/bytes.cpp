#include "base/bytes.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <charconv>

#include "base/error.h"

namespace Lumo {
namespace {

Bytes Digest(const EVP_MD* algorithm, ByteView bytes) {
  Bytes digest(EVP_MD_get_size(algorithm));
  if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr)) {
    throw std::runtime_error("The digest failed");
  }
  return digest;
}

}  // namespace

std::string ToHex(ByteView bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

Bytes FromHex(std::string_view text) {
  if (text.size() % 2 != 0) throw FormatError("Not hexadecimal");
  Bytes bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* pair = text.data() + 2 * i;
    if (std::from_chars(pair, pair + 2, bytes[i], 16).ptr != pair + 2) throw FormatError("Not hexadecimal");
  }
  return bytes;
}

std::string ToBase64(ByteView bytes) {
  Bytes text((bytes.size() + 2) / 3 * 4 + 1);
  text.resize(EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size())));
  return std::string(AsText(text));
}

Bytes FromBase64(std::string_view text) {
  if (text.empty()) return {};
  Bytes bytes(text.size() / 4 * 3 + 3);
  const int length = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), static_cast<int>(text.size()));
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  if (length < padding) throw FormatError("Not Base64");
  bytes.resize(length - padding);
  return bytes;
}

Bytes Sha1(ByteView bytes) { return Digest(EVP_sha1(), bytes); }
Bytes Sha256(ByteView bytes) { return Digest(EVP_sha256(), bytes); }

Bytes HmacSha256(ByteView key, ByteView bytes) {
  Bytes mac(32);
  const void* keyData = key.empty() ? static_cast<const void*>("") : key.data();
  if (!HMAC(EVP_sha256(), keyData, static_cast<int>(key.size()), bytes.data(), bytes.size(), mac.data(), nullptr)) {
    throw std::runtime_error("The keyed hash failed");
  }
  return mac;
}

Bytes SecureRandomBytes(size_t count) {
  Bytes bytes(count);
  if (RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) throw std::runtime_error("No random bytes");
  return bytes;
}

}  // namespace Lumo
