/*
 * Derives hashes and the payload key from the configured secrets, and gives the cipher the
 * configured key when the caller passes none.
 */
#include "api/crypto/basic_crypto.h"

#include "base/settings.h"
#include "core/container.h"

namespace Lumo {

std::string MsgPackConfig::GetCryptKey() const { return Settings::Current().msgPackKey; }
std::string MsgPackDefaultConfig::GetCryptKey() const { return Settings::Current().defaultMsgPackKey; }

std::string Hash::HashBytes(std::string_view text, int maxLength) {
  // The salt goes in front of the text, so changing it changes each derived key.
  const auto config = DefaultContainer::Resolve<ICryptoConfig>();
  return MiddleOf(config->GetHashAlgorithm()(config->HashKey(), config->HashSalt().append(text)), maxLength);
}

std::string Hash::HashString(std::string_view text, int maxLength) {
  // The length cuts twice: for 16 under HmacSha256, 16 of the 32 hash bytes are kept, then 16
  // characters of their Base64 text.
  return MiddleOf(ToBase64(HashBytes(text, maxLength)), maxLength);
}

std::string BasicCrypto::Encrypt(std::string_view data) {
  return Encrypt(DefaultContainer::Resolve<ICryptoConfig>()->CryptoKey(), data);
}
std::string BasicCrypto::Decrypt(std::string_view data) {
  return Decrypt(DefaultContainer::Resolve<ICryptoConfig>()->CryptoKey(), data);
}

std::string PayloadKey() {
  constexpr int kKeyLength = 16;
  return Hash::HashString(DefaultContainer::Resolve<IMsgPackConfig>()->GetCryptKey(), kKeyLength);
}

}  // namespace Lumo
