#include "base/crypto.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/rsa.h>

#include <iterator>
#include <list>
#include <map>
#include <memory>
#include <mutex>

namespace Lumo {
namespace {

constexpr size_t kBlockSize = 16;
constexpr int kPayloadKeyLength = 16;
constexpr unsigned kSigningKeyBits = 2048;
// A public key of that size in PEM has 451 bytes; what is much longer is not read at all.
constexpr size_t kMostPublicKeyBytes = 1024;

template <class T, auto Free>
using Owned = std::unique_ptr<T, decltype([](T* object) { Free(object); })>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Buffer = Owned<BIO, BIO_free>;
using DigestContext = Owned<EVP_MD_CTX, EVP_MD_CTX_free>;

const unsigned char* In(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* Out(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }
int Length(std::string_view bytes) { return static_cast<int>(bytes.size()); }

void Require(bool holds, const char* message) {
  if (!holds) throw CryptoError(message);
}

std::string Digest(const EVP_MD* algorithm, std::string_view data) {
  std::string digest(static_cast<size_t>(EVP_MD_get_size(algorithm)), '\0');
  Require(EVP_Digest(data.data(), data.size(), Out(digest), nullptr, algorithm, nullptr) == 1, "digest failed");
  return digest;
}

enum class Direction { Decrypt = 0, Encrypt = 1 };

std::string RunCipher(Direction direction, std::string_view key, std::string_view iv, std::string_view data) {
  Require(key.size() == kBlockSize, "the cipher key must have 16 bytes");
  const Owned<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> cipher(EVP_CIPHER_CTX_new());
  std::string result(data.size() + kBlockSize, '\0');
  int written = 0;
  int tail = 0;
  Require(EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, In(key), In(iv), static_cast<int>(direction)) &&
              EVP_CipherUpdate(cipher.get(), Out(result), &written, In(data), Length(data)) &&
              EVP_CipherFinal_ex(cipher.get(), Out(result) + written, &tail),
          "wrong key or damaged ciphertext");
  result.resize(static_cast<size_t>(written + tail));
  return result;
}

std::string Drain(const Buffer& buffer) {
  std::string text(BIO_ctrl_pending(buffer.get()), '\0');
  BIO_read(buffer.get(), text.data(), Length(text));
  return text;
}

Buffer Reading(std::string_view text) { return Buffer(BIO_new_mem_buf(text.data(), Length(text))); }

// Reading a key from its text costs more than the signature made or checked with it, three times as much again while
// other threads use the library for their handshakes: the keys read lately are kept, the one used least lately
// forgotten first, so that a stranger who cycles through more keys than are kept pushes out only the keys of those who
// call no more, never those of the players calling now. A key is never changed once read, so threads may use it at
// once.
class KeptKeys {
 public:
  using Reader = EVP_PKEY* (*)(BIO*, EVP_PKEY**, pem_password_cb*, void*);

  KeptKeys(size_t most, Reader read) : most(most), read(read) {}

  // Null when the text is no key.
  std::shared_ptr<EVP_PKEY> Read(std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (const auto found = keys.find(text); found != keys.end()) {
      byUse.splice(byUse.end(), byUse, found->second);
      return found->second->second;
    }
    std::shared_ptr<EVP_PKEY> key(read(Reading(text).get(), nullptr, nullptr, nullptr), EVP_PKEY_free);
    if (!key) return nullptr;
    if (byUse.size() == most) {
      keys.erase(byUse.front().first);
      byUse.pop_front();
    }
    byUse.emplace_back(text, key);
    keys.emplace(byUse.back().first, std::prev(byUse.end()));
    return key;
  }

 private:
  using Kept = std::list<std::pair<std::string, std::shared_ptr<EVP_PKEY>>>;

  const size_t most;
  const Reader read;
  std::mutex mutex;
  Kept byUse;                                       // the one used least lately first
  std::map<std::string_view, Kept::iterator> keys;  // by the texts that byUse holds
};

// Every request of a client is signed with its one key.
std::shared_ptr<EVP_PKEY> ReadPrivateKey(std::string_view text) {
  static KeptKeys keys(1, PEM_read_bio_PrivateKey);
  std::shared_ptr<EVP_PKEY> key = keys.Read(text);
  Require(key != nullptr, "not a private key");
  return key;
}

// Each call of a player is checked with the key of the player's login: some 3 MB at most, for as many players calling
// at once.
std::shared_ptr<EVP_PKEY> ReadPublicKey(std::string_view text) {
  static KeptKeys keys(1024, PEM_read_bio_PUBKEY);
  return keys.Read(text);
}

}  // namespace

std::string Sha1(std::string_view data) { return Digest(EVP_sha1(), data); }
std::string Sha256(std::string_view data) { return Digest(EVP_sha256(), data); }

std::string HmacSha256(std::string_view key, std::string_view data) {
  std::string mac(32, '\0');
  Require(HMAC(EVP_sha256(), key.empty() ? "" : key.data(), Length(key), In(data), data.size(), Out(mac), nullptr),
          "keyed hash failed");
  return mac;
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), Length(bytes)) == 1, "no random bytes");
  return bytes;
}

bool SameSecret(std::string_view a, std::string_view b) {
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(static_cast<size_t>(EVP_EncodeBlock(Out(text), In(bytes), Length(bytes))));
  return text;
}

std::string FromBase64(std::string_view text) {
  if (text.empty()) return {};
  std::string bytes(text.size(), '\0');
  const int length = text.size() % 4 == 0 ? EVP_DecodeBlock(Out(bytes), In(text), Length(text)) : -1;
  const int padding = text.ends_with("==") ? 2 : text.ends_with('=') ? 1 : 0;
  Require(length >= padding, "not Base64");
  bytes.resize(static_cast<size_t>(length - padding));
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::string text;
  for (const char signedByte : bytes) {
    const auto byte = static_cast<unsigned char>(signedByte);
    text += kDigits[byte >> 4];
    text += kDigits[byte & 15];
  }
  return text;
}

std::string MiddleOf(std::string_view text, int maxLength) {
  if (maxLength <= 0 || maxLength >= Length(text)) return std::string(text);
  const auto length = static_cast<size_t>(maxLength);
  return std::string(text.substr((text.size() - length) / 2, length));
}

std::string DerivePayloadKey(std::string_view hashKey, std::string_view salt, std::string_view cryptKey) {
  const std::string hash = HmacSha256(hashKey, std::string(salt).append(cryptKey));
  return MiddleOf(ToBase64(MiddleOf(hash, kPayloadKeyLength)), kPayloadKeyLength);
}

std::string EncryptPayload(std::string_view key, std::string_view data) {
  // The IV is also the first plaintext block, so it cancels out and equal inputs give equal ciphertexts.
  // Peers and stored files rely on this layout.
  const std::string iv = RandomBytes(kBlockSize);
  return RunCipher(Direction::Encrypt, key, iv, std::string(iv).append(data));
}

std::string DecryptPayload(std::string_view key, std::string_view data) {
  if (data.empty()) return {};
  Require(data.size() >= 2 * kBlockSize, "the ciphertext is too short");
  return RunCipher(Direction::Decrypt, key, data.substr(0, kBlockSize), data.substr(kBlockSize));
}

SigningKeys MakeSigningKeys() {
  const Key key(EVP_RSA_gen(kSigningKeyBits));
  const Buffer privateText(BIO_new(BIO_s_mem()));
  const Buffer publicText(BIO_new(BIO_s_mem()));
  Require(key && PEM_write_bio_PrivateKey(privateText.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) &&
              PEM_write_bio_PUBKEY(publicText.get(), key.get()),
          "could not make a key pair");
  return {Drain(privateText), Drain(publicText)};
}

std::string SignText(std::string_view privateKey, std::string_view text) {
  const std::shared_ptr<EVP_PKEY> key = ReadPrivateKey(privateKey);
  const DigestContext context(EVP_MD_CTX_new());
  auto length = static_cast<size_t>(EVP_PKEY_get_size(key.get()));
  std::string signature(length, '\0');
  Require(EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
              EVP_DigestSign(context.get(), Out(signature), &length, In(text), text.size()) == 1,
          "signing failed");
  signature.resize(length);
  return ToBase64(signature);
}

bool IsSigningPublicKey(std::string_view text) {
  if (text.size() > kMostPublicKeyBytes) return false;
  const Key key(PEM_read_bio_PUBKEY(Reading(text).get(), nullptr, nullptr, nullptr));
  if (!key || EVP_PKEY_get_base_id(key.get()) != EVP_PKEY_RSA || EVP_PKEY_get_bits(key.get()) != kSigningKeyBits)
    return false;
  // Written again, it must be the very text: the reader skips what stands around a key, which would be kept with it.
  const Buffer written(BIO_new(BIO_s_mem()));
  return PEM_write_bio_PUBKEY(written.get(), key.get()) == 1 && Drain(written) == text;
}

bool VerifySignature(std::string_view publicKey, std::string_view text, std::string_view signature) {
  std::string bytes;
  try {
    bytes = FromBase64(signature);
  } catch (const CryptoError&) {
    return false;
  }
  const std::shared_ptr<EVP_PKEY> key = ReadPublicKey(publicKey);
  const DigestContext context(EVP_MD_CTX_new());
  return key && EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
         EVP_DigestVerify(context.get(), In(bytes), bytes.size(), In(text), text.size()) == 1;
}

}  // namespace Lumo
