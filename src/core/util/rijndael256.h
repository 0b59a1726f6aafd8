// The Rijndael block cipher with 256-bit blocks and keys, which OpenSSL does not offer.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace Lumo {

class Rijndael256 {
 public:
  static constexpr size_t BlockSize = 32;
  using Block = std::array<uint8_t, BlockSize>;

  explicit Rijndael256(std::span<const uint8_t> key);  // throws unless it has 32 bytes

  Block Encrypt(Block block) const;
  Block Decrypt(Block block) const;

  static void Xor(Block& block, const Block& other);

 private:
  static constexpr size_t Rounds = 14;
  std::array<Block, Rounds + 1> roundKeys{};
};

}  // namespace Lumo
