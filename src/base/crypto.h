// Digests, Base64 and the payload cipher that the client and the server share.
// Bytes travel in std::string. Every failure throws CryptoError.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Lumo {

struct CryptoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

std::string Sha1(std::string_view data);
std::string Sha256(std::string_view data);
std::string HmacSha256(std::string_view key, std::string_view data);
std::string RandomBytes(size_t count);

// Compares in a time that does not tell where the two differ.
bool SameSecret(std::string_view a, std::string_view b);

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);
std::string ToHex(std::string_view bytes);  // lower case

// The middle `maxLength` bytes or characters; all of them when it is not positive or too large.
std::string MiddleOf(std::string_view text, int maxLength);

// The key of API bodies and master files, from the three configured secrets.
std::string DerivePayloadKey(std::string_view hashKey, std::string_view salt, std::string_view cryptKey);

// AES-128 in CBC mode. The ciphertext has one extra leading block, which serves as the IV of the rest.
std::string EncryptPayload(std::string_view key, std::string_view data);
std::string DecryptPayload(std::string_view key, std::string_view data);

// Request signatures: RSA over SHA-256, keys as PEM text, signatures as Base64.
struct SigningKeys {
  std::string privateKey;
  std::string publicKey;
};
SigningKeys MakeSigningKeys();
std::string SignText(std::string_view privateKey, std::string_view text);
bool VerifySignature(std::string_view publicKey, std::string_view text, std::string_view signature);
// Whether the text is a public key as MakeSigningKeys writes one: RSA of its size, in PEM with nothing before or after.
bool IsSigningPublicKey(std::string_view text);

}  // namespace Lumo
