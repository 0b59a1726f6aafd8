// The payload cipher and the keyed hash under the configured secrets. Failures throw CryptoError.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/crypto.h"

namespace Lumo {

struct ICryptoConfig {
  using KeyedHash = std::string (*)(std::string_view secretKey, std::string_view data);

  virtual ~ICryptoConfig() = default;
  virtual KeyedHash GetHashAlgorithm() const { return HmacSha256; }
  virtual std::string HashKey() const = 0;
  virtual std::string HashSalt() const = 0;
  virtual std::string CryptoKey() const = 0;
};

struct IMsgPackConfig {
  virtual ~IMsgPackConfig() = default;
  virtual std::string GetCryptKey() const = 0;
  virtual std::vector<std::string> GetSubjectNamespacesForTypemapGenerator() const = 0;
};

struct MsgPackConfig : IMsgPackConfig {
  std::string GetCryptKey() const override;
  std::vector<std::string> GetSubjectNamespacesForTypemapGenerator() const override { return {"Telmo", "Lumo"}; }
};

struct MsgPackDefaultConfig : IMsgPackConfig {
  std::string GetCryptKey() const override;
  std::vector<std::string> GetSubjectNamespacesForTypemapGenerator() const override { return {"Telmo"}; }
};

// A `maxLength` above 0 keeps only the middle of the result.
struct Hash {
  static std::string HashBytes(std::string_view text, int maxLength);
  static std::string HashString(std::string_view text, int maxLength);
};

// Without a key, the crypto configuration's is used.
struct BasicCrypto {
  static std::string Encrypt(std::string_view cryptoKey, std::string_view data) {
    return EncryptPayload(cryptoKey, data);
  }
  static std::string Decrypt(std::string_view cryptoKey, std::string_view data) {
    return DecryptPayload(cryptoKey, data);
  }
  static std::string Encrypt(std::string_view data);
  static std::string Decrypt(std::string_view data);
};

namespace EncodingUtility {
using Crypto = BasicCrypto;
}

// The key of API bodies and master files.
std::string PayloadKey();

}  // namespace Lumo
