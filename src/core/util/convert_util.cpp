/*
 * Turns bytes into blobs and back in two layers: a hash appended to the data, then a block cipher
 * run over the whole in a chain. BytesEncrypt adds the hash before it encrypts, so BytesDecrypt
 * has to decrypt before it can check. A text key is first hashed with SHA-256, which gives the 32
 * bytes that the cipher demands. A malformed blob throws FormatError, while a hash that does not
 * match gives an empty optional.
 */
#include "core/util/convert_util.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/settings.h"
#include "core/util/rijndael256.h"
#include "core/util/util.h"

namespace Lumo {
namespace {

using Block = Rijndael256::Block;
constexpr size_t kBlockSize = Rijndael256::BlockSize;
constexpr size_t kHashSize = 32;

Block BlockAt(ByteView bytes, size_t offset) {
  Block block;
  std::ranges::copy(bytes.subspan(offset, kBlockSize), block.begin());
  return block;
}

// Needs a `plain` that is not empty, which Decrypt ensures by its size check. The last byte says
// how many bytes to drop, and that many must hold the same value: 03 03 03 at the end is dropped,
// 02 03 03 throws.
void RemovePadding(Bytes& plain) {
  const uint8_t padding = plain.back();
  if (padding == 0 || padding > kBlockSize || std::count(plain.end() - padding, plain.end(), padding) != padding) {
    throw FormatError("The padding is not valid");
  }
  plain.resize(plain.size() - padding);
}

}  // namespace

Bytes ConvertUtil::GetHash(ByteView data, std::string_view salt) {
  return ToBytes(Sha256(AsText(Util::BytesMearge(AsBytes(salt), data))));
}

std::string ConvertUtil::GetHash(std::string_view strData, std::string_view salt) {
  return ToHex(GetHash(AsBytes(strData), salt));
}

Bytes ConvertUtil::AddHash(ByteView data, std::string_view salt) {
  return Util::BytesMearge(data, GetHash(data, salt));
}

std::optional<Bytes> ConvertUtil::CheckRemoveHash(ByteView src, std::string_view salt) {
  // Keeps the unsigned subtraction below from wrapping. Exactly 32 bytes pass, as the hash of
  // empty data.
  if (src.size() < kHashSize) throw FormatError("The data is too short to hold its check");
  const ByteView data = src.first(src.size() - kHashSize);
  if (!std::ranges::equal(GetHash(data, salt), src.last(kHashSize))) return std::nullopt;
  return Bytes(data.begin(), data.end());
}

Bytes ConvertUtil::Encrypt(ByteView data, ByteView key) {
  // The format leads with its vector chained with itself, which is a block of zeros whatever the vector.
  Bytes blob = Util::BytesMearge(Block{}, data);
  // Ranges from 1 to 32 and is never zero, so Decrypt can rely on the last byte: 40 bytes of data
  // get 24 more, 64 bytes get a full block of 32.
  const size_t padding = kBlockSize - data.size() % kBlockSize;
  blob.insert(blob.end(), padding, static_cast<uint8_t>(padding));

  const Rijndael256 cipher(key);
  Block chain{};
  for (size_t offset = 0; offset < blob.size(); offset += kBlockSize) {
    Rijndael256::Xor(chain, BlockAt(blob, offset));
    chain = cipher.Encrypt(chain);
    std::ranges::copy(chain, blob.data() + offset);
  }
  return blob;
}

Bytes ConvertUtil::Decrypt(ByteView data, ByteView key) {
  if (data.size() < 2 * kBlockSize || data.size() % kBlockSize != 0) throw FormatError("The blob is not whole");
  const Rijndael256 cipher(key);
  Bytes plain;
  // The first block serves just as the chain input of the second, so a blob of 96 bytes yields 64,
  // padding included.
  for (size_t offset = kBlockSize; offset < data.size(); offset += kBlockSize) {
    Block block = cipher.Decrypt(BlockAt(data, offset));
    Rijndael256::Xor(block, BlockAt(data, offset - kBlockSize));
    plain.insert(plain.end(), block.begin(), block.end());
  }
  RemovePadding(plain);
  return plain;
}

Bytes ConvertUtil::Encrypt(ByteView data, std::string_view key) { return Encrypt(data, ToBytes(Sha256(key))); }

Bytes ConvertUtil::Decrypt(ByteView data, std::string_view key) { return Decrypt(data, ToBytes(Sha256(key))); }

Bytes ConvertUtil::BytesEncrypt(ByteView data, const Secret& key, const Secret& salt) {
  const Settings& settings = Settings::Current();
  return Encrypt(AddHash(data, salt.value_or(settings.localCipherSalt)), key.value_or(settings.localCipherKey));
}

std::optional<Bytes> ConvertUtil::BytesDecrypt(ByteView data, const Secret& key, const Secret& salt) {
  const Settings& settings = Settings::Current();
  return CheckRemoveHash(Decrypt(data, key.value_or(settings.localCipherKey)), salt.value_or(settings.localCipherSalt));
}

}  // namespace Lumo
